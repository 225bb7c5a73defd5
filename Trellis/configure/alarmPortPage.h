// What the alarm input and output pages share. Both list ports, first the recorder's own and then those that it takes
// over from its IP cameras.
#pragma once

#include <QStringList>
#include <algorithm>
#include <iterator>
#include <map>

#include "recordPage.h"

class AlarmPortPage : public ChannelPage {
protected:
    using ChannelPage::ChannelPage;

    /// The address of the camera on each IP channel. Empty where there is none, and throughout when the read fails.
    static QStringList readCameraAddresses();

    /// Reads one of the recorder's camera tables. A failure is only logged, and gives a table with no entry in use.
    template <class Table>
    static Table readCameraTable(uint32_t command) {
        Table table{};
        return readTable(command, &table, sizeof table) ? table : Table{};
    }

    /// Starts the list of ports again with the recorder's own.
    void listOwnPorts(int count);
    /// Adds the port of a camera table's entry, if it is in use. `channelSources` names each IP channel.
    void listCameraPort(int ipChannel, int port, const QStringList& channelSources);
    /// "1" up to the number of ports, or up to `limit`.
    QStringList portNumbers(int limit) const;

    /// Where the port on show comes from.
    QString source() const;

    /// Gives the target everything of the port on show but its name.
    template <class Record>
    static void copyKeepingName(RecordSet<Record>& ports, int target) {
        Record copy = *ports;
        std::copy_n(ports[target].Name, std::size(copy.Name), copy.Name);
        ports[target] = copy;
    }

private:
    static bool readTable(uint32_t command, void* table, uint32_t size);

    int m_portCount = 0;
    std::map<int, QString> m_sources;  ///< By port index; none for the recorder's own.
};
