// The recorder's factory settings, written by hand in settings/*.xml.
//
//   <settings>
//     <record get="0x4071" count="${channels}">      indexes 0 to count - 1; without a count, one for the device
//       <PARAMETERS EN="0"> ... </PARAMETERS>        the answer, for each of those indexes
//       <PARAMETERS for="2" EN="1"/>                 the answer for one index, which may lie beyond the count
//     </record>
//   </settings>
//
// Any request type can have a record, not only the configuration gets. Inside PARAMETERS this shorthand is expanded:
//
//   T0-7="0"             the attributes T0 to T7; A00-02 gives A00, A01, A02
//   <Date1-7/>           the elements Date1 to Date7
//   <D repeat="7"/>      seven elements D; with numberedFrom="1" they are D1 to D7, and with "00" D00 to D06
//   "0x902"              the number in decimal
//   "pack(8,30,17,45)"   four bytes, or two halves, as one number, the first highest
//   ${index} ${number}   the place of the record or of the innermost repeated element, from 0 and from 1
//   ${port} ${user} ${password} ${serial} ${channels} ${firstChannel} ${alarmInputs} ${alarmOutputs}
//   ${serverVersion} ${playbackVersion}      the recorder's options
#pragma once

#include <map>
#include <string>
#include <vector>

#include "simulator/Element.h"

namespace sim {

class Settings;
struct Options;

using Variables = std::map<std::string, std::string>;

/// Writes the shorthand out. Throws std::logic_error for a mistake in it.
Element expand(const Element& shorthand, const Variables& variables = {});

/// Puts every record of the files into `settings`.
void loadInitialSettings(Settings& settings, const Options& options);

struct SettingsFile {
    const char* name;
    const char* text;
};

/// Defined by the build, from the files in settings/.
std::vector<SettingsFile> settingsFiles();

}  // namespace sim
