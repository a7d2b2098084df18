#pragma once
// The multi bar: the current multi and the multi-mode commands.
#include "app/bars/mQBarCon.h"

class mQMultiBarCon : public mQBarCon {
    Q_OBJECT
public:
    explicit mQMultiBarCon(QWidget* parent = nullptr);

    QLabel* CurMltN() const { return number_; }
    NameBoxClass* CurMltT() const { return name_; }

    void HideMe() override;
    void RestoreME() override;

protected:
    qint64 actionOf(const QString& key) const override;

private:
    QLabel* number_;
    NameBoxClass* name_;
};
