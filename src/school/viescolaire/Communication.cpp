/*
 * Sets up the table of contacts with families and lists the contacts of a pupil, a sent letter, a
 * medium or a staff member. The constructor creates the indexes and offers some of them to the
 * referencing layer, while DeclarerReferencements names the fields that point to other tables.
 * Each lookup reads one of those indexes.
 */
#include "school/viescolaire/Communication.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/Media.h"
#include "school/viescolaire/SMSType.h"

using namespace Qt::StringLiterals;

TXiCommunication::TXiCommunication(TXiEleve &AEleves, TXiLettreEnvoyee &ALettres, TXiMedia &AMedias,
                                   TXiPersonnel &APersonnels, TXiSMSType &ASMSTypes)
    : TXiClientServeur(u"TXiCommunication"_s), FEleves(AEleves), FLettres(ALettres),
      FMedias(AMedias), FPersonnels(APersonnels), FSMSTypes(ASMSTypes) {
    FIndexDate = CreerIndex(false, {u"Date"_s});
    FIndexEleveDate = CreerIndex(false, {u"NumeroEleve"_s, u"Date"_s});
    FIndexEleveLettreDate =
        CreerIndex(false, {u"NumeroEleve"_s, u"NumeroLettreEnvoyee"_s, u"Date"_s});
    FIndexLettre = CreerIndex(false, {u"NumeroLettreEnvoyee"_s});
    FIndexMedia = CreerIndex(false, {u"NumeroMedia"_s});
    FIndexPersonnel = CreerIndex(false, {u"NumeroPersonnel"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSType"_s});
    // The five indexes offered each begin with a field declared as a reference below. FIndexDate
    // does not, and the pupil that leads FIndexEleveLettreDate is already covered by
    // FIndexEleveDate.
    for (auto *index : {FIndexEleveDate, FIndexLettre, FIndexMedia, FIndexPersonnel, FIndexSMSType})
        Referencements().ProposerIndex(*index);
}

void TXiCommunication::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The pupil goes with false, its number being never 0; the four references below go with true,
    // their 0 meaning none.
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroLettreEnvoyee"_s}, &FLettres, true);
    DeclarerReferencement({u"NumeroMedia"_s}, &FMedias, true);
    DeclarerReferencement({u"NumeroPersonnel"_s}, &FPersonnels, true);
    DeclarerReferencement({u"NumeroSMSType"_s}, &FSMSTypes, true);
}

// The final 1 keeps the search to the first of the index's three fields. The result is not in date
// order overall: letter 7 on days 10 and 12 and letter 0 on day 11 come out as days 11, 10, 12.
TCardinalDynArray TXiCommunication::CommunicationsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveLettreDate, &TypeCommunication::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiCommunication::CommunicationsDeLettreEnvoyee(uint32_t ALettre) const {
    return NumerosDeChamp(*FIndexLettre, &TypeCommunication::NumeroLettreEnvoyee, ALettre);
}

TCardinalDynArray TXiCommunication::CommunicationsDeMedia(uint32_t AMedia) const {
    return NumerosDeChamp(*FIndexMedia, &TypeCommunication::NumeroMedia, AMedia);
}

TCardinalDynArray TXiCommunication::CommunicationsDePersonnel(uint32_t APersonnel) const {
    return NumerosDeChamp(*FIndexPersonnel, &TypeCommunication::NumeroPersonnel, APersonnel);
}
