/*
 * Stores the messages, indexes them by sender, sending date and context, and answers questions
 * about one message from its number. The constructor creates the indexes, and
 * DeclarerReferencements ties the sender and context numbers to tables chosen by a genre field.
 * List look-ups fill a key record and search an index; the other readers fetch the row with Get
 * and fall back to a neutral value when it is missing.
 */
#include "school/communication/Message.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;
using enum TypeContexteMessage;

TXiMessage_Base::TXiMessage_Base(TXiAlerte &AAlertes, TXiEleve &AEleves,
                                 TXiInternetActualite &AActualites,
                                 TXiMaitreDeStage &AMaitresDeStage, TXiPersonnel &APersonnels,
                                 TXiProfesseur &AProfesseurs, TXiResponsable &AResponsables)
    : TXiClientServeur(u"TXiMessage"_s), FAlertes(AAlertes), FEleves(AEleves),
      FActualites(AActualites), FMaitresDeStage(AMaitresDeStage), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs), FResponsables(AResponsables) {
    FIndexEmetteur = CreerIndex(false, {u"NumeroEmetteur"_s, u"GenreEmetteur"_s});
    FIndexDateEnvoi = CreerIndex(false, {u"!DateEnvoi"_s});
    // The same two fields form the reference declared below: a context number means something only
    // together with its Contexte.
    FIndexContexte = CreerIndex(false, {u"Contexte"_s, u"NumeroContexte"_s});
    Referencements().ProposerIndex(*FIndexContexte);
}

void TXiMessage_Base::DeclarerReferencements() {
    // The inherited declarations are kept by this call; an override without it would drop them.
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencementParGenre(InfoType<TypeContexteMessage>(), false, {u"NumeroContexte"_s},
                                  u"Contexte"_s, true);
    DeclarerReferenceAuteur(
        *this, u"NumeroEmetteur"_s, u"GenreEmetteur"_s, true,
        {GIA_Administratif, GIA_Personnel, GIA_Professeur, GIA_Responsable, GIA_Eleve});
}

TCardinalDynArray TXiMessage::MessagesDeContexte(uint32_t AContexte,
                                                 TypeContexteMessage AGenre) const {
    // Only the two fields of FIndexContexte need a value; the rest stay zeroed.
    TypeMessage cle{};
    cle.Contexte = AGenre;
    cle.NumeroContexte = AContexte;
    return FIndexContexte->NumerosDeCle(&cle);
}

TCardinalDynArray TXiMessage::MessagesDEmetteur(uint32_t AEmetteur,
                                                TypeGenreIndividuAuteur AGenre) const {
    TypeMessage cle{};
    cle.NumeroEmetteur = AEmetteur;
    cle.GenreEmetteur = AGenre;
    return FIndexEmetteur->NumerosDeCle(&cle);
}

TypeGenreMessage TXiMessage::GenreOu(uint32_t ANumero, TypeGenreMessage ASiAbsent) const {
    return ChampOu(Get(ANumero), &TypeMessage::Genre, ASiAbsent);
}

bool TXiMessage::EstContactOuAlerte(uint32_t ANumero) const {
    // GM_Message stands in for a missing message because it matches no case here, so the answer
    // falls to false.
    switch (GenreOu(ANumero, GM_Message)) {
    case GM_ContactVS:
    case GM_ContactEtab:
    case GM_Alerte: return true;
    default: return false;
    }
}

bool TXiMessage::EstContactVS(uint32_t ANumero) const {
    return GenreOu(ANumero, GM_Message) == GM_ContactVS;
}

bool TXiMessage::EstContactEtab(uint32_t ANumero) const {
    return GenreOu(ANumero, GM_Message) == GM_ContactEtab;
}

bool TXiMessage::EstMessageDAlerte(uint32_t ANumero) const {
    const TypeMessage *r = Get(ANumero);
    // Stricter than EstContactOuAlerte: a GM_Alerte message whose NumeroContexte is 0 is true
    // there but false here.
    return r && r->Genre == GM_Alerte && r->Contexte == CM_Alerte && r->NumeroContexte != 0;
}

bool TXiMessage::EstBrouillon(uint32_t ANumero) const {
    const TypeMessage *r = Get(ANumero);
    return r && r->Statut == SM_Brouillon;
}

uint32_t TXiMessage::NumeroEmetteur(uint32_t ANumero) const {
    // A 0 has two readings: the message is missing, or its sender's number is stored as 0.
    return ChampOu(Get(ANumero), &TypeMessage::NumeroEmetteur);
}

TypeGenreIndividuAuteur TXiMessage::GenreEmetteur(uint32_t ANumero) const {
    // The fallback is also a real genre, so this answer alone doesn't show that the message
    // exists.
    return ChampOu(Get(ANumero), &TypeMessage::GenreEmetteur, GIA_Administratif);
}

QString TXiMessage::IPEmetteur(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMessage::IPEmetteur);
}

TDateTime TXiMessage::DateEnvoi(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMessage::DateEnvoi);
}

QString TXiMessage::Contenu(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMessage::Contenu);
}

uint32_t TXiMessage::NumeroContexte(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMessage::NumeroContexte);
}
