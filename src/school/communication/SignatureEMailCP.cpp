/*
 * Keeps the e-mail signatures with their indexes and references, and answers who owns, shares or
 * stands for which. DefautRef drives most of it: 0 marks a signature of the owner's own, another
 * value names the signature of this same table that it stands for. Owner lookups fill a key record
 * and search a compound index, on all its fields or on the leading ones.
 */
#include "school/communication/SignatureEMailCP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

using TypeSignature = TypeSignatureEMailCP;

TXiSignatureEMailCP_Base::TXiSignatureEMailCP_Base(TXiFichierExterne &AFichiers)
    : TXiClientServeur(u"TXiSignatureEMailCP"_s), FFichiers(AFichiers) {
    FIndexProprietaireLibelle =
        CreerIndex(false, {u"_GenreProprietaire"_s, u"_NumeroProprietaire"_s, u"Libelle"_s});
    // Being unique, this index lets an owner use a name once among his own signatures and once
    // more for each signature referred to.
    FIndexProprietaireDefautRefLibelle = CreerIndex(
        true, {u"_GenreProprietaire"_s, u"_NumeroProprietaire"_s, u"DefautRef"_s, u"Libelle"_s});
    FIndexProprietaireEstDefaut =
        CreerIndex(false, {u"_GenreProprietaire"_s, u"_NumeroProprietaire"_s, u"EstDefaut"_s});
    FIndexNiveauPartage = CreerIndex(false, {u"NiveauPartage"_s});
    FIndexDefautRef = CreerIndex(false, {u"DefautRef"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexFichierExterne = CreerIndex(false, {u"NumeroFichierExterne"_s});
    Referencements().ProposerIndex(*FIndexFichierExterne);
    Referencements().ProposerIndex(*FIndexDefautRef);
}

void TXiSignatureEMailCP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroFichierExterne"_s}, &FFichiers, true);
    // Through this one the layer refuses to delete a signature another one stands for.
    DeclarerReferencement({u"DefautRef"_s}, this, true);
}

TCardinalDynArray TXiSignatureEMailCP::SignaturesReferencant(uint32_t ASignature) const {
    return NumerosDeChamp(*FIndexDefautRef, &TypeSignature::DefautRef, ASignature);
}

TCardinalDynArray TXiSignatureEMailCP::SignaturesDeProprietaire(int32_t AGenre,
                                                                uint32_t ANumero) const {
    TypeSignature cle{};
    cle.GenreProprietaire_ = AGenre;
    cle.NumeroProprietaire_ = ANumero;
    cle.DefautRef = 0;
    // Matches genre, number and DefautRef, the first three of four fields, so the names stay free
    // and come out in order.
    return FIndexProprietaireDefautRefLibelle->NumerosDeCle(&cle, 3);
}

uint32_t TXiSignatureEMailCP::SignatureParDefaut(int32_t AGenre, uint32_t ANumero) const {
    TypeSignature cle{};
    cle.GenreProprietaire_ = AGenre;
    cle.NumeroProprietaire_ = ANumero;
    cle.EstDefaut = true;
    const TCardinalDynArray defauts = FIndexProprietaireEstDefaut->NumerosDeCle(&cle);
    if (defauts.isEmpty()) return 0;
    // Nothing in the index limits an owner to one default, so the lowest number decides: with
    // defaults 12 and 7, 7 is taken, and if its DefautRef is 3 the answer is 3.
    const uint32_t n = *std::min_element(defauts.begin(), defauts.end());
    const uint32_t ref = GetExistant(n).DefautRef;
    return ref ? ref : n;
}

TCardinalDynArray TXiSignatureEMailCP::SignaturesPartagees() const {
    TCardinalDynArray r;
    // The test covers a range of levels, not one key value, so all rows are read.
    for (const uint32_t n : TousLesNumeros())
        if (GetExistant(n).NiveauPartage >= 1) r.push_back(n);
    TrierSansDoublons(r);
    return r;
}
