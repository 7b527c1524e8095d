/*
 * Wires the Options dialog and the volume button into the main window's command table.
 * Options1Click creates the dialog on first use, runs beforeOptions, and on OK calls applyOptions.
 * applyOptions pushes the stored settings to the folder lists, the given callbacks, the console
 * tab and the drag modes. VolumeBtnClick asks the volume program to show and otherwise falls back
 * to the player's popup.
 */
#include "options/OptionsController.h"

#include "browse/DirectoryListBox.h"
#include "core/CommandTable.h"
#include "core/settings/Settings.h"
#include "options/OptForm.h"
#include "platform/VolumeControl.h"

#include <QTabWidget>

namespace sonavex {

OptionsController::OptionsController(const OptionsBundle &bundle, QObject *parent) : QObject(parent), m_b(bundle)
{
    // Without a given function, the platform's showVolumeControl with its default desktop is used,
    // so VolumeBtnClick can call it without checking.
    if (!m_b.showVolumeControl)
        m_b.showVolumeControl = [](const QString &program) { return platform::showVolumeControl(program); };
}

void OptionsController::bind(CommandTable &commands)
{
    commands.bind(QStringLiteral("Options1Click"), [this] { Options1Click(); });
    commands.bind(QStringLiteral("VolumeBtnClick"), [this] { VolumeBtnClick(); });
}

void OptionsController::Options1Click()
{
    // Made on first use, off the path to the first window; it reads the
    // settings each time it opens.
    if (!m_b.OptForm)
        m_b.OptForm = new TOptForm(m_b.settings, m_b.window);
    if (m_b.beforeOptions)
        m_b.beforeOptions();
    // Cancel leaves the live objects as they are.
    if (m_b.OptForm->exec() == QDialog::Accepted)
        applyOptions();
}

void OptionsController::applyOptions()
{
    const Settings &s = m_b.settings;
    m_b.leftFolders->setColumns(s.ColumnsDir1);
    m_b.rightFolders->setColumns(s.ColumnsDir2);
    if (m_b.applyTimerIntervals)
        m_b.applyTimerIntervals();
    if (m_b.applyPictureOptions)
        m_b.applyPictureOptions();
    if (m_b.applyAudioOptions)
        m_b.applyAudioOptions();
    const int console = m_b.leftPages->indexOf(m_b.consolePage);
    if (m_b.leftPages->isTabVisible(console) != s.ShowMMConsole)
        m_b.leftPages->setTabVisible(console, s.ShowMMConsole);
    applyDragModes();
}

void OptionsController::applyDragModes()
{
    const Settings &s = m_b.settings;
    if (m_b.setLeftDragMode)
        m_b.setLeftDragMode(s.EnableDrag);
    if (m_b.setLeftDragOut)
        m_b.setLeftDragOut(s.EnableDrop);
}

void OptionsController::VolumeBtnClick()
{
    // A false answer means there is no program; only then does the popup show.
    if (!m_b.showVolumeControl(m_b.settings.Volumer) && m_b.showVolumePopup)
        m_b.showVolumePopup();
}

} // namespace sonavex
