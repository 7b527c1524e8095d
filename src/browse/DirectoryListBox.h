#pragma once

#include <QListWidget>

namespace sonavex {

// Placeholder until the widget is built; the class name and constructor are final.
class DirectoryListBox : public QListWidget {
public:
    explicit DirectoryListBox(QWidget *parent = nullptr) : QListWidget(parent) {}
};

} // namespace sonavex
