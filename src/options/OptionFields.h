#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace sonavex {

struct Settings;

// How a setting is shown in the Options dialog.
enum class OptionControl {
    Check,  // check box: bool
    Choice, // radio group: int, the item's number from 0
    Number, // digits field: int as decimal text
    Text,   // one-line edit or list of named values: string
};

struct OptionField {
    const char *setting; // also the name the dialog finds the control by
    OptionControl control;
    std::variant<bool Settings::*, int Settings::*, QString Settings::*> member;
};

// Every setting the dialog edits, in the order OK stores them.
const std::vector<OptionField> &optionFields();

// The values the dialog's controls hold, asked by setting name.
class OptionControls {
public:
    virtual ~OptionControls() = default;
    virtual bool checked(const char *setting) const = 0;
    virtual int choice(const char *setting) const = 0;
    virtual QString text(const char *setting) const = 0; // number fields and edits

    virtual void setChecked(const char *setting, bool checked) = 0;
    virtual void setChoice(const char *setting, int index) = 0;
    virtual void setText(const char *setting, const QString &text) = 0;
};

// Shows every setting in its control.
void loadOptions(const Settings &settings, OptionControls &controls);

// Stores the controls into `settings` in the order of optionFields(). A
// number field whose text is not a 32-bit decimal integer stops the storing
// there: the settings before it keep their new values, that one and the
// later ones their old values. Returns the failure's message then.
std::optional<QString> storeOptions(const OptionControls &controls, Settings &settings);

} // namespace sonavex
