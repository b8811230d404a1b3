/*
 * Builds the indexes of the sent-SMS table and answers its lookups through them. The constructor
 * creates the indexes, which the query methods then search by one field or by a partly filled
 * record used as a key. Genres stay plain integers here, and only the link to the SMS type is
 * declared as a reference.
 */
#include "school/communication/SMSEnvoyeCP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/SMSType.h"

using namespace Qt::StringLiterals;

TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base(TXiSMSType &ASMSTypes)
    : TXiClientServeur(u"TXiSMSEnvoyeCP"_s), FSMSTypes(ASMSTypes) {
    FIndexDvSMID = CreerIndex(true, {u"DvSMID"_s});
    FIndexDate = CreerIndex(false, {u"DateEnvoi"_s});
    FIndexCodeEtatErreur = CreerIndex(false, {u"CodeEtat"_s, u"Erreur"_s});
    FIndexGenreDestinataireDate = CreerIndex(false, {u"_GenreDestinataire"_s, u"DateEnvoi"_s});
    FIndexGenreDestinataire = CreerIndex(false, {u"_GenreDestinataire"_s, u"NumeroDestinataire"_s});
    FIndexProduitDate = CreerIndex(false, {u"ProduitEnvoyeur"_s, u"DateEnvoi"_s});
    // Same two fields as FIndexGenreDestinataire in the other order; SMSDeDestinataire searches
    // this one, while the other is proposed to the referencing layer.
    FIndexDestinataireGenre = CreerIndex(false, {u"NumeroDestinataire"_s, u"_GenreDestinataire"_s});
    FIndexCibleGenre = CreerIndex(false, {u"NumeroCible"_s, u"_GenreCible"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSType"_s});
    Referencements().ProposerIndex(*FIndexSMSType);
    Referencements().ProposerIndex(*FIndexGenreDestinataire);
}

void TXiSMSEnvoyeCP::DeclarerReferencements() {
    TXiSMSEnvoyeCP_Base::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSMSType"_s}, &FSMSTypes, true);
}

uint32_t TXiSMSEnvoyeCP::NumeroSMSDeDvSMID(const QString &ADvSMID) const {
    return NumeroDeChamp(*FIndexDvSMID, &TypeSMSEnvoyeCP::DvSMID, ADvSMID);
}

TCardinalDynArray TXiSMSEnvoyeCP::SMSDeSMSType(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSType, &TypeSMSEnvoyeCP::NumeroSMSType, ASMSType);
}

TypeListeCardinal TXiSMSEnvoyeCP::SMSAMettreAJour() const {
    TypeListeCardinal resultat;
    // No index covers Etat, so every row is read; the result keeps the order of TousLesNumeros.
    for (const uint32_t n : TousLesNumeros())
        if (EtatsSMSNonDefinitifs.Contient(Get(n)->Etat)) resultat.Add(n);
    return resultat;
}

uint32_t TXiSMSEnvoyeCP::GetNumeroSMSType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSMSEnvoyeCP::NumeroSMSType);
}

int32_t TXiSMSEnvoyeCP::GenreDestinataireDeNumero(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSMSEnvoyeCP::GenreDestinataire_);
}

TCardinalDynArray TXiSMSEnvoyeCP::SMSDeDestinataire(uint32_t ADestinataire, int32_t AGenre) const {
    // The record serves only as a search key: the index compares the recipient's number and genre,
    // so the other fields can stay at their zero values.
    TypeSMSEnvoyeCP cle{};
    cle.NumeroDestinataire = ADestinataire;
    cle.GenreDestinataire_ = AGenre;
    return FIndexDestinataireGenre->NumerosDeCle(&cle);
}

TCardinalDynArray TXiSMSEnvoyeCP::SMSDeCible(uint32_t ACible, int32_t AGenre) const {
    // Both fields of FIndexCibleGenre must be set, since a number alone could belong to people of
    // different genres.
    TypeSMSEnvoyeCP cle{};
    cle.NumeroCible = ACible;
    cle.GenreCible_ = AGenre;
    return FIndexCibleGenre->NumerosDeCle(&cle);
}
