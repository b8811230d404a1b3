#include "school/enseignements/EnseignementLivretScolaire.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeEnseignement = TypeEnseignementLivretScolaire;

TXiEnseignementLivretScolaire_Base::TXiEnseignementLivretScolaire_Base(
    TXiFiliere &AFilieres, TXiMetaMatiere &AMetaMatieres)
    : TXiClientServeur(u"TXiEnseignementLivretScolaire"_s), FFilieres(AFilieres),
      FMetaMatieres(AMetaMatieres) {
    FIndexFiliereMetaMatiereGenre =
        CreerIndex(true, {u"NumeroFiliere"_s, u"NumeroMetaMatiere"_s, u"GenreEnseignement"_s});
    FIndexFiliereGenreRang =
        CreerIndex(true, {u"NumeroFiliere"_s, u"GenreEnseignement"_s, u"RangAffichage"_s});
    FIndexFiliereModaliteNotation =
        CreerIndex(false, {u"NumeroFiliere"_s, u"ModaliteDElection"_s, u"NotationAutorisee"_s});
    FIndexGenre = CreerIndex(false, {u"GenreEnseignement"_s});
    FIndexMetaMatiere = CreerIndex(false, {u"NumeroMetaMatiere"_s});
    Referencements().ProposerIndex(*FIndexFiliereMetaMatiereGenre);
    Referencements().ProposerIndex(*FIndexMetaMatiere);
}

void TXiEnseignementLivretScolaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroFiliere"_s}, &FFilieres, false);
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, false);
}

void TXiEnseignementLivretScolaire::ValeursParDefautDe(TypeEnseignement &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.RegleRemplissage = trrlsR00;
    ARecord.ModaliteDElection = Facultative;
    ARecord.NotationAutorisee = true;
}

uint32_t TXiEnseignementLivretScolaire::NumeroEnseignement(uint32_t AFiliere, uint32_t AMetaMatiere,
                                                           TypeGenreEnseignement AGenre) const {
    TypeEnseignement cle{};
    cle.NumeroFiliere = AFiliere;
    cle.NumeroMetaMatiere = AMetaMatiere;
    cle.GenreEnseignement = AGenre;
    return FIndexFiliereMetaMatiereGenre->NumeroDeCle(&cle);
}

uint32_t TXiEnseignementLivretScolaire::NumeroEnseignementDeRang(uint32_t AFiliere,
                                                                 TypeGenreEnseignement AGenre,
                                                                 int32_t ARang) const {
    TypeEnseignement cle{};
    cle.NumeroFiliere = AFiliere;
    cle.GenreEnseignement = AGenre;
    cle.RangAffichage = ARang;
    return FIndexFiliereGenreRang->NumeroDeCle(&cle);
}

TCardinalDynArray TXiEnseignementLivretScolaire::EnseignementsDeFiliere(uint32_t AFiliere) const {
    return NumerosDeChamp(*FIndexFiliereModaliteNotation, &TypeEnseignement::NumeroFiliere,
                          AFiliere, 1);
}

TCardinalDynArray
TXiEnseignementLivretScolaire::EnseignementsDeMetaMatiere(uint32_t AMetaMatiere) const {
    return NumerosDeChamp(*FIndexMetaMatiere, &TypeEnseignement::NumeroMetaMatiere, AMetaMatiere);
}

TCardinalDynArray
TXiEnseignementLivretScolaire::EnseignementsDeFiliereEtGenre(uint32_t AFiliere,
                                                             TypeGenreEnseignement AGenre) const {
    TypeEnseignement cle{};
    cle.NumeroFiliere = AFiliere;
    cle.GenreEnseignement = AGenre;
    return FIndexFiliereGenreRang->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiEnseignementLivretScolaire::EnseignementsDeFiliereEtMetaMatiere(uint32_t AFiliere,
                                                                   uint32_t AMetaMatiere) const {
    TypeEnseignement cle{};
    cle.NumeroFiliere = AFiliere;
    cle.NumeroMetaMatiere = AMetaMatiere;
    return FIndexFiliereMetaMatiereGenre->NumerosDeCle(&cle, 2);
}

TypeEnsembleGenreEnseignement
TXiEnseignementLivretScolaire::GenresDeFiliereEtMetaMatiere(uint32_t AFiliere,
                                                            uint32_t AMetaMatiere) const {
    TypeEnsembleGenreEnseignement r;
    for (const uint32_t n : EnseignementsDeFiliereEtMetaMatiere(AFiliere, AMetaMatiere))
        r.Inclure(Get(n)->GenreEnseignement);
    return r;
}

bool TXiEnseignementLivretScolaire::PremierGenreDeMetaMatiere(uint32_t AMetaMatiere,
                                                              uint32_t AFiliere,
                                                              TypeGenreEnseignement &AGenre) const {
    const TCardinalDynArray enseignements =
        EnseignementsDeFiliereEtMetaMatiere(AFiliere, AMetaMatiere);
    if (enseignements.isEmpty()) return false;
    AGenre = Get(enseignements.first())->GenreEnseignement;
    return true;
}

TypeEnsembleCardinal TXiEnseignementLivretScolaire::MetaMatieresDeFiliere(uint32_t AFiliere) const {
    TCardinalDynArray r = EnseignementsDeFiliere(AFiliere);
    for (uint32_t &n : r) n = Get(n)->NumeroMetaMatiere;
    return TypeEnsembleCardinal(std::span<const uint32_t>(r));
}

uint32_t TXiEnseignementLivretScolaire::GetNumeroFiliere(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEnseignement::NumeroFiliere);
}

uint32_t TXiEnseignementLivretScolaire::GetNumeroMetaMatiere(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEnseignement::NumeroMetaMatiere);
}

TypeGenreEnseignement TXiEnseignementLivretScolaire::GetGenreEnseignement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEnseignement::GenreEnseignement);
}
