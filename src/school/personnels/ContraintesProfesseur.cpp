#include "school/personnels/ContraintesProfesseur.h"

#include "school/classes/ContraintesClasse.h"

using namespace Qt::StringLiterals;

TXiContraintesProfesseur_Base::TXiContraintesProfesseur_Base(const TPtr<TParametresGrille> &AGrille)
    : TXiClientServeur(u"TXiContraintesProfesseur"_s), FGrille(AGrille) {}

void TXiContraintesProfesseur::ValeursParDefautDe(TypeContraintesProfesseur &ARecord) const {
    ViderArticle(&ARecord);
    ContraintesParDefaut(ARecord, *FGrille);
}
