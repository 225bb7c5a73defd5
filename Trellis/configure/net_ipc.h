// The reduced "Network Setting" page for cameras, which works through the full one.
#pragma once

#include "recordPage.h"
#include "trellis/records/network.h"

class CNetInfo;

/// The address, mask and MAC of the first card. It holds no record: the linked page reads, keeps and sends it.
class CNetIpc : public RecordPage {
    Q_OBJECT

public:
    explicit CNetIpc(QWidget* parent);

    /// Call it before the first showing. `page` must outlive this one.
    void setNetInfo(CNetInfo* page);

    int getInfo() override;

private slots:
    void changeIP();
    void changeMask();

private:
    bool sendChanges() override;

    VEXO_NET_DVR_NETCARD_MULTI& card();

    QLineEdit* m_address;
    QLineEdit* m_mask;
    CNetInfo* m_netInfo = nullptr;
};
