#pragma once

#include <QDialog>
#include <QHash>

#include <functional>

class QButtonGroup;
class QGridLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace sonavex {

class AudioOutputBox;

struct Settings;
class TNumEdit;

// The Options dialog: every setting on six pages (the "Fonts" page's tab is
// hidden). Loads the settings each time it is shown; OK stores them, Cancel
// leaves them. The dialog never applies anything itself.
class TOptForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptForm(Settings &settings, QWidget *parent = nullptr);
    ~TOptForm() override;

    void FormCreate();
    void FormActivate();
    void OkBtnClick();
    void CancelBtnClick();
    void FindBtnClick();

    // The control that shows a setting, by the setting's name.
    QWidget *control(const QString &setting) const { return m_controls.value(setting); }

    // Chooses the volume program's file; tests put a function of their own here.
    using FileChooser = std::function<QString(QWidget *parent, const QString &current)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    QTabWidget *PageControl1 = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *FindBtn = nullptr;
    QLineEdit *VolumeProgram = nullptr;
    AudioOutputBox *AudioOutput = nullptr;
    QLineEdit *CDPLAYINI = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    class Controls;
    QWidget *buildGeneral();
    QWidget *buildAdvanced();
    QWidget *buildOthers();
    QWidget *buildDragDrop();
    QWidget *buildFonts();
    QWidget *buildGraphics();
    QCheckBox *check(QWidget *parent, const char *name, const QString &caption, const char *setting,
                     bool own = true);
    QGroupBox *radioGroup(QWidget *parent, const char *name, const QString &caption, const QStringList &items,
                          int columns, const char *setting);
    TNumEdit *numberField(QWidget *parent, QGridLayout *grid, int row, const char *name,
                          const QString &label, int maxDigits, bool ms, const char *setting);

    Settings &m_settings;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QButtonGroup *> m_choices;
    FileChooser m_chooseFile;
};

} // namespace sonavex
