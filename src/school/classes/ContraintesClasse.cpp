/*
 * Fills the default record of a class's limits: the record is cleared first, because
 * ContraintesParDefaut sets only four fields.
 */
#include "school/classes/ContraintesClasse.h"

using namespace Qt::StringLiterals;

TXiContraintesClasse_Base::TXiContraintesClasse_Base(const TPtr<TParametresGrille> &AGrille)
    : TXiClientServeur(u"TXiContraintesClasse"_s), FGrille(AGrille) {}

void TXiContraintesClasse::ValeursParDefautDe(TypeContraintesClasse &ARecord) const {
    ViderArticle(&ARecord);
    ContraintesParDefaut(ARecord, *FGrille);
}
