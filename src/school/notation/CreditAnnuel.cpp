/*
 * Keeps the yearly credits of pupils, reachable by pupil and year or by mention. The base class
 * builds the indexes and declares the references, and the derived class only reads through those
 * indexes.
 */
#include "school/notation/CreditAnnuel.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/notation/Mention.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiCreditAnnuel_Base::TXiCreditAnnuel_Base(TXiEleve &AEleves, TXiMention &AMentions)
    : TXiClientServeur(u"TXiCreditAnnuel"_s), FEleves(AEleves), FMentions(AMentions) {
    FIndexEleveAnnee = CreerIndex(true, {u"NumeroEleve"_s, u"Annee"_s});
    FIndexAnneeVerrouille = CreerIndex(false, {u"Annee"_s, u"Verrouille"_s});
    FIndexMention = CreerIndex(false, {u"NumeroMention"_s});
    // Each proposed index begins with a field declared as a reference in DeclarerReferencements,
    // pupil or mention.
    Referencements().ProposerIndex(*FIndexEleveAnnee);
    Referencements().ProposerIndex(*FIndexMention);
}

void TXiCreditAnnuel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    // The mention may be absent, stored as 0, unlike the pupil above.
    DeclarerReferencement({u"NumeroMention"_s}, &FMentions, true);
}

uint32_t TXiCreditAnnuel::NumeroCreditAnnuel(uint32_t AEleve, int32_t AAnnee) const {
    TypeCreditAnnuel cle{};
    cle.NumeroEleve = AEleve;
    cle.Annee = AAnnee;
    return FIndexEleveAnnee->NumeroDeCle(&cle);
}

TCardinalDynArray TXiCreditAnnuel::CreditsDeEleve(uint32_t AEleve) const {
    // Matches the pupil alone; the year, second in the index, sorts the result.
    return NumerosDeChamp(*FIndexEleveAnnee, &TypeCreditAnnuel::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiCreditAnnuel::CreditsDeMention(uint32_t AMention) const {
    return NumerosDeChamp(*FIndexMention, &TypeCreditAnnuel::NumeroMention, AMention);
}
