/*
 * Copies kiosk homework runs between the stored row and the article, both ways through one
 * template, and creates their table. No field refers to another table, so the conversions need
 * neither the error receiver nor the flag.
 */
#include "stored/notation/NetExecutionDevoirKiosque.h"

#include "data/net/NetBase.h"

namespace {

// The five fields have the same names in both records, so one body serves reading and writing. A
// field added to the records must be added here too, or it is lost in both directions.
template <class A, class B> void CopierChamps(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.DateDebutPublication = ADe.DateDebutPublication;
    AVers.DateFinPublication = ADe.DateFinPublication;
    AVers.DataLienKiosque = ADe.DataLienKiosque;
    AVers.UrlStatDevoir = ADe.UrlStatDevoir;
}

} // namespace

void TNetExecutionDevoirKiosque::ConvertirDepuisNet(TPtr<IErreur> &,
                                                    const TypeNetExecutionDevoirKiosque &ANet,
                                                    TypeExecutionDevoirKiosque &AArticle, uint8_t) {
    CopierChamps(ANet, AArticle);
}

void TNetExecutionDevoirKiosque::ConvertirVersNet(TPtr<IErreur> &,
                                                  const TypeExecutionDevoirKiosque &AArticle,
                                                  TypeNetExecutionDevoirKiosque &ANet, uint8_t,
                                                  uint32_t) {
    CopierChamps(AArticle, ANet);
}

TNetXi *TInstanciateurExecutionDevoirKiosque::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    // The same table class is used whatever the base's version.
    return ABase.CreerNetTable(ClasseNetXi<TNetExecutionDevoirKiosque>(),
                               TXiExecutionDevoirKiosque::ClassType(),
                               QStringLiteral("EXECUTIONDEVOIRKIOSQUE"), TypeVersion{2017, 0, 0, 0},
                               ATaille, AOption, false);
}
