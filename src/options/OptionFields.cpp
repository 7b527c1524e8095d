/*
 * Maps each setting name to a control kind and a Settings member through one table. loadOptions
 * and storeOptions walk that table in the same order. The names are the keys an OptionControls
 * implementation uses to find its widgets. A function-local static builds the table once, on first
 * use, and later calls share it. The member's type picks the transfer: bool members go to check
 * boxes, QString members to text. int members go to a choice when marked Choice and otherwise to
 * decimal text.
 */
#include "options/OptionFields.h"

#include "core/settings/Settings.h"

namespace sonavex {

const std::vector<OptionField> &optionFields()
{
    using C = OptionControl;
    using S = Settings;
    // The order here is the order of loading and storing, and on a bad number it decides which
    // fields were already stored. Each setting name must also be registered by the dialog, because
    // lookups of unknown names are not guarded.
    static const std::vector<OptionField> fields = {
        {"AutoPlay", C::Check, &S::AutoPlay},
        {"AutoDown", C::Check, &S::AutoDown},
        {"SkipBad", C::Check, &S::SkipBad},
        {"ShowHints", C::Check, &S::ShowHints},
        {"WinStartState", C::Choice, &S::WinStartState},
        {"StartUpDir", C::Check, &S::StartUpDir},
        {"RestorePos", C::Check, &S::RestorePos},
        {"RestoreSize", C::Check, &S::RestoreSize},
        {"ShowMMConsole", C::Check, &S::ShowMMConsole},
        {"ShowFloppy", C::Check, &S::ShowFloppy},
        {"ShowShortCut", C::Check, &S::ShowShortCut},
        {"AutoResume", C::Check, &S::AutoResume},
        {"Volumer", C::Text, &S::Volumer},
        {"RepeatPlayNext", C::Check, &S::RepeatPlayNext},
        {"SkipBadAfter", C::Number, &S::SkipBadAfter},
        {"IntroLength", C::Number, &S::IntroLength},
        {"PlayDelay", C::Number, &S::PlayDelay},
        {"TimeRefreshRate", C::Number, &S::TimeRefreshRate},
        {"CyclePause", C::Number, &S::CyclePause},
        {"SlidePause", C::Number, &S::SlidePause},
        {"ConfirmExit", C::Check, &S::ConfirmExit},
        {"ConfirmOverWrite", C::Check, &S::ConfirmOverWrite},
        {"DeleteConfirm", C::Check, &S::DeleteConfirm},
        {"DelToRecycle", C::Check, &S::DelToRecycle},
        {"RepeatN", C::Number, &S::RepeatN},
        {"AlwaysVideoPanel", C::Check, &S::AlwaysVideoPanel},
        {"AlwaysOnTop", C::Check, &S::AlwaysOnTop},
        {"AutoEject", C::Check, &S::AutoEject},
        {"StopCDexit", C::Check, &S::StopCDexit},
        {"EnableDrag", C::Check, &S::EnableDrag},
        {"AcceptDropped", C::Check, &S::AcceptDropped},
        {"EnableDrop", C::Check, &S::EnableDrop},
        {"DragDropMode", C::Choice, &S::DragDropMode},
        {"ConfirmDrag", C::Choice, &S::ConfirmDrag},
        {"DropAction", C::Choice, &S::DropAction},
        {"ClearConsole", C::Check, &S::ClearConsole},
        {"ShowMSec", C::Check, &S::ShowMSec},
        {"ColumnsDir1", C::Number, &S::ColumnsDir1},
        {"ColumnsDir2", C::Number, &S::ColumnsDir2},
        {"IncrementalDisplay", C::Check, &S::IncrementalDisplay},
        {"Stretch", C::Check, &S::Stretch},
        {"Centered", C::Check, &S::Centered},
        {"AutoStart", C::Check, &S::AutoStart},
        {"AutoDetect", C::Check, &S::AutoDetect},
        {"ExitAfterLast", C::Check, &S::ExitAfterLast},
        {"ConfirmStopPlaying", C::Check, &S::ConfirmStopPlaying},
        {"SaveHistory", C::Check, &S::SaveHistory},
        {"ResumeLonger", C::Number, &S::ResumeLonger},
        {"Gapless", C::Check, &S::Gapless},
        {"ReplayGain", C::Choice, &S::ReplayGain},
        {"Volume", C::Number, &S::Volume},
        {"AudioOutput", C::Text, &S::AudioOutput},
    };
    return fields;
}

void loadOptions(const Settings &settings, OptionControls &controls)
{
    for (const OptionField &field : optionFields()) {
        // The member's type is tested first; the control kind only separates choices from numbers
        // among int members.
        if (auto bit = std::get_if<bool Settings::*>(&field.member))
            controls.setChecked(field.setting, settings.**bit);
        else if (auto text = std::get_if<QString Settings::*>(&field.member))
            controls.setText(field.setting, settings.**text);
        else if (field.control == OptionControl::Choice)
            controls.setChoice(field.setting, settings.*std::get<int Settings::*>(field.member));
        else
            controls.setText(field.setting, QString::number(settings.*std::get<int Settings::*>(field.member)));
    }
}

std::optional<QString> storeOptions(const OptionControls &controls, Settings &settings)
{
    for (const OptionField &field : optionFields()) {
        if (auto bit = std::get_if<bool Settings::*>(&field.member)) {
            settings.**bit = controls.checked(field.setting);
        } else if (auto text = std::get_if<QString Settings::*>(&field.member)) {
            settings.**text = controls.text(field.setting);
        } else if (field.control == OptionControl::Choice) {
            settings.*std::get<int Settings::*>(field.member) = controls.choice(field.setting);
        } else {
            // No range check: every value that converts is taken, 0 included.
            const QString typed = controls.text(field.setting);
            bool ok = false;
            // Base 10 only, so "$FF" or "0x10" fail, as do an empty field and values outside int's
            // range.
            const int value = typed.toInt(&ok, 10);
            if (!ok)
                return QStringLiteral("'%1' is not a valid integer value").arg(typed);
            settings.*std::get<int Settings::*>(field.member) = value;
        }
    }
    // No value means every field was stored.
    return std::nullopt;
}

} // namespace sonavex
