#pragma once

#include <QListWidget>

namespace sonavex {

// Placeholder until the widget is built; the class name and constructor are final.
class FileListBox : public QListWidget {
public:
    explicit FileListBox(QWidget *parent = nullptr) : QListWidget(parent) {}
};

} // namespace sonavex
