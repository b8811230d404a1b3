#include "school/etablissement/Filiere.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiFiliere_Base::TXiFiliere_Base(TXiGenreEtablissement &AGenresEtablissement)
    : TXiClientServeur(u"TXiFiliere"_s), FGenresEtablissement(AGenresEtablissement) {
    FIndexGenreLibelle = CreerIndex(true, {u"Genre"_s, u"LibelleCourt"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexCodeSIDI = CreerIndex(false, {u"CodeSIDI"_s});
    FIndexLibelleCourt = CreerIndex(false, {u"LibelleCourt"_s});
    FIndexGenreEtablissementLibelle =
        CreerIndex(false, {u"NumeroGenreEtablissement"_s, u"LibelleCourt"_s});
    Referencements().ProposerIndex(*FIndexGenreEtablissementLibelle);
}

void TXiFiliere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroGenreEtablissement"_s}, &FGenresEtablissement, true);
}

void TXiFiliere::ValeursParDefautDe(TypeFiliere &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCF_Utilisateur;
    ARecord.Classification = CL_Aucune;
}

uint32_t TXiFiliere::NumeroFiliereDeGenreEtLibelle(TypeGenreFiliere AGenre,
                                                   const QString &ALibelleCourt) const {
    TypeFiliere cle{};
    cle.Genre = AGenre;
    cle.LibelleCourt = ALibelleCourt;
    return FIndexGenreLibelle->NumeroDeCle(&cle);
}

uint32_t TXiFiliere::NumeroFiliereDOrigine(TypeOrigineCreationFiliere AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

uint32_t TXiFiliere::NumeroFiliereDeLibelleCourt(const QString &ALibelleCourt) const {
    // The key ignores case; slot order is ascending numbers.
    uint32_t premier = 0;
    for (const uint32_t n :
         NumerosDeChamp(*FIndexLibelleCourt, &TypeFiliere::LibelleCourt, ALibelleCourt))
        if (Get(n)->LibelleCourt == ALibelleCourt && (premier == 0 || n < premier)) premier = n;
    return premier;
}

QString TXiFiliere::GetLibelleCourt(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeFiliere::LibelleCourt);
}

bool TXiFiliere::EstFilierePredefinie(uint32_t ANumero) const {
    const TypeFiliere *r = Get(ANumero);
    return r && r->OrigineCreation > OCF_Utilisateur &&
           r->OrigineCreation <= DerniereOrigineFilierePredefinie;
}
