/*
 * Stores convocations of pupils, each with a file subject and an individual identified by a kind
 * and a number. The constructor builds the indexes, DeclarerReferencements ties the fields to the
 * other tables, and the queries list row numbers by pupil, subject or staff member. The getters
 * read a single field from a row number.
 */
#include "school/viescolaire/ConvocationDirIzirorar.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/ObjetDossier.h"

using namespace Qt::StringLiterals;

TXiConvocationDirIzirorar::TXiConvocationDirIzirorar(TXiEleve &AEleves, TXiObjetDossier &AObjets,
                                                     TXiPersonnel &APersonnels)
    : TXiClientServeur(u"TXiConvocationDirIzirorar"_s), FEleves(AEleves), FObjets(AObjets),
      FPersonnels(APersonnels) {
    FIndexDateEleve = CreerIndex(false, {u"DTConvocation"_s, u"NumeroEleve"_s});
    FIndexEleveDate = CreerIndex(false, {u"NumeroEleve"_s, u"!DTConvocation"_s});
    FIndexObjet = CreerIndex(false, {u"NumeroObjetDossier"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    // FIndexDateEleve is not offered: it begins with the date, which refers to no table.
    for (auto *index : {FIndexEleveDate, FIndexObjet, FIndexIndividu})
        Referencements().ProposerIndex(*index);
}

void TXiConvocationDirIzirorar::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroObjetDossier"_s}, &FObjets, true);
    // The number alone does not say what sort of individual it points to, so the kind is declared
    // with it.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true);
}

void TXiConvocationDirIzirorar::ValeursParDefautDe(TypeConvocationDirIzirorar &ARecord) const {
    // Clearing comes first, or it would wipe the kind set just after.
    ViderArticle(&ARecord);
    ARecord.GenreIndividu = GIA_Personnel;
}

TCardinalDynArray TXiConvocationDirIzirorar::ConvocationsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveDate, &TypeConvocationDirIzirorar::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiConvocationDirIzirorar::ConvocationsDObjet(uint32_t AObjet) const {
    return NumerosDeChamp(*FIndexObjet, &TypeConvocationDirIzirorar::NumeroObjetDossier, AObjet);
}

TCardinalDynArray TXiConvocationDirIzirorar::ConvocationsDePersonnel(uint32_t APersonnel) const {
    // The kind is part of the key, so that a row with the same number but another kind is not
    // taken for this staff member's.
    TypeConvocationDirIzirorar cle{};
    cle.GenreIndividu = GIA_Personnel;
    cle.NumeroIndividu = APersonnel;
    return FIndexIndividu->NumerosDeCle(&cle);
}

// Get can give null, so the field is read through ChampOu and not straight from the pointer.
double TXiConvocationDirIzirorar::GetDTConvocation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeConvocationDirIzirorar::DTConvocation);
}

uint32_t TXiConvocationDirIzirorar::GetNumeroObjetDossier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeConvocationDirIzirorar::NumeroObjetDossier);
}
