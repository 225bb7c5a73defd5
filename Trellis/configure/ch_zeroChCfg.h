// The "0 Channel Setting" page, which sets how the zero channel is encoded.
#pragma once

#include "recordPage.h"
#include "trellis/records/encoding.h"

class QComboBox;
class QLineEdit;

/// The zero channel's encoding. The page never reads its record, so Save passes it by until someone marks it loaded.
class CZeroChCfg : public RecordPage {
    Q_OBJECT

public:
    explicit CZeroChCfg(QWidget* parent);

    int getInfo() override;

private:
    bool sendChanges() override;

    QComboBox* m_resolution;
    QComboBox* m_bitRateType;
    QLineEdit* m_bitRate;
    QComboBox* m_frameRate;
    QComboBox* m_quality;
    VEXO_NET_DVR_ZEROCODECCFG m_sent{};
};
