#pragma once
// A radio group: a framed group of exclusive choices laid out one under the other over the
// group's height, with the selected item's index. zmenena() follows every change of the
// selection, made by the user or by the program.
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

class SkupinaVoleb : public QGroupBox {
    Q_OBJECT
public:
    SkupinaVoleb(const QString& titulek, const QStringList& polozky, QWidget* parent);

    int ItemIndex() const;  // -1 while nothing is selected
    void setItemIndex(int index);
    int pocet() const { return static_cast<int>(polozky_.size()); }
    QRadioButton* polozka(int index) const;

signals:
    void zmenena();

protected:
    void resizeEvent(QResizeEvent* udalost) override;

private:
    QButtonGroup* skupina_;
    std::vector<QRadioButton*> polozky_;
};
