#include "school/familles/Historique.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {
TypeListeCardinal EnListe(const TCardinalDynArray &ANumeros) {
    return TypeListeCardinal(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())));
}
} // namespace

TXiHistorique_Base::TXiHistorique_Base(TXiClasse &AClasses,
                                       TXiClasseHistorique &AClassesHistoriques, TXiEleve &AEleves,
                                       TXiEleveHistorique &AElevesHistoriques,
                                       TXiEtablissement &AEtablissements, TXiMatiere &AMatieres,
                                       TXiMetaMatiere &AMetaMatieres, TXiNiveau &ANiveaux,
                                       TXiNiveauDAcquisition &ANiveauxDAcquisition,
                                       TXiProfesseur &AProfesseurs,
                                       TXiProfesseurHistorique &AProfesseursHistoriques,
                                       const TypeParametresSelonPays &AParametresSelonPays)
    : TXiClientServeur(u"TXiHistorique"_s), FClasses(AClasses),
      FClassesHistoriques(AClassesHistoriques), FEleves(AEleves),
      FElevesHistoriques(AElevesHistoriques), FEtablissements(AEtablissements),
      FMatieres(AMatieres), FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux),
      FNiveauxDAcquisition(ANiveauxDAcquisition), FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques), FParametresSelonPays(AParametresSelonPays) {
    const auto index = [this](const QStringList &AChamps) { return CreerIndex(false, AChamps); };
    FIndexCle =
        CreerIndex(true, {u"Annee"_s, u"NumeroNiveau"_s, u"!GenreEleveHistorique"_s,
                          u"NumeroEleve"_s, u"NumeroMetaMatiere"_s, u"Coefficient"_s,
                          u"NumeroMatiere"_s, u"!GenreProfesseurHistorique"_s,
                          u"NumeroProfesseur"_s, u"!GenreClasseHistorique"_s, u"NumeroClasse"_s});
    FIndexEleveMatiere =
        index({u"!GenreEleveHistorique"_s, u"NumeroEleve"_s, u"NumeroNiveau"_s,
               u"NumeroMetaMatiere"_s, u"NumeroMatiere"_s, u"!GenreProfesseurHistorique"_s,
               u"NumeroProfesseur"_s, u"!GenreClasseHistorique"_s, u"NumeroClasse"_s, u"!Annee"_s});
    FIndexPere = index({u"IdentHistoriquePere"_s, u"!EstPere"_s, u"Ident"_s});
    FIndexEleveAnnee = index({u"!GenreEleveHistorique"_s, u"NumeroEleve"_s, u"!Annee"_s});
    FIndexClasseAnnee = index({u"!GenreClasseHistorique"_s, u"NumeroClasse"_s, u"Annee"_s});
    FIndexAnneeMetaMatiere = index({u"Annee"_s, u"NumeroMetaMatiere"_s});
    FIndexMetaMatiereCoefficient = index({u"NumeroMetaMatiere"_s, u"Coefficient"_s});
    FIndexEtablissement = index({u"NumeroEtablissement"_s});
    FIndexMatiere = index({u"NumeroMatiere"_s});
    FIndexNiveau = index({u"NumeroNiveau"_s});
    FIndexNiveauDAcquisition = index({u"NumeroNiveauDAcquisition"_s});
    FIndexProfesseur = index({u"GenreProfesseurHistorique"_s, u"NumeroProfesseur"_s});
    for (auto *i : {FIndexPere, FIndexMetaMatiereCoefficient, FIndexEtablissement, FIndexMatiere,
                    FIndexNiveau, FIndexNiveauDAcquisition})
        Referencements().ProposerIndex(*i);
}

void TXiHistorique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEtablissement"_s}, &FEtablissements, true);
    DeclarerReferencementParIdent({u"IdentHistoriquePere"_s}, this, true);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, true);
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, true);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, true);
    DeclarerReferencement({u"NumeroNiveauDAcquisition"_s}, &FNiveauxDAcquisition, true);
    DeclarerReferencementParGenre(InfoType<TypeGenreClasseHistorique>(), false, {u"NumeroClasse"_s},
                                  u"GenreClasseHistorique"_s, true);
    DeclarerReferencementParGenre(InfoType<TypeGenreEleveHistorique>(), false, {u"NumeroEleve"_s},
                                  u"GenreEleveHistorique"_s, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreProfesseurHistorique>(), false,
                                  {u"NumeroProfesseur"_s}, u"GenreProfesseurHistorique"_s, true);
}

void TXiHistorique::ValeursParDefautDe(TypeHistorique &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.MoyenneEleve = ARecord.MoyenneEleveDeliberee = ARecord.MoyenneClasse = NoteVide;
    ARecord.Coefficient = 1.0;
    ARecord.Bareme = FParametresSelonPays.BaremeNotationParDefaut;
}

uint32_t TXiHistorique::TrouverHistorique(
    uint32_t AAnnee, uint32_t ANiveau, TypeGenreEleveHistorique AGenreEleve, uint32_t AEleve,
    uint32_t AMetaMatiere, TypeCoefficient ACoefficient, uint32_t AMatiere,
    TypeGenreProfesseurHistorique AGenreProfesseur, uint32_t AProfesseur,
    TypeGenreClasseHistorique AGenreClasse, uint32_t AClasse) const {
    TypeHistorique cle{};
    cle.Annee = AAnnee;
    cle.NumeroNiveau = ANiveau;
    cle.GenreEleveHistorique = AGenreEleve;
    cle.NumeroEleve = AEleve;
    cle.NumeroMetaMatiere = AMetaMatiere;
    cle.Coefficient = ACoefficient;
    cle.NumeroMatiere = AMatiere;
    cle.GenreProfesseurHistorique = AGenreProfesseur;
    cle.NumeroProfesseur = AProfesseur;
    cle.GenreClasseHistorique = AGenreClasse;
    cle.NumeroClasse = AClasse;
    return FIndexCle->NumeroDeCle(&cle);
}

TypeListeCardinal TXiHistorique::HistoriquesDeClasse(uint32_t AClasse,
                                                     TypeGenreClasseHistorique AGenre) const {
    TypeHistorique cle{};
    cle.GenreClasseHistorique = AGenre;
    cle.NumeroClasse = AClasse;
    return EnListe(FIndexClasseAnnee->NumerosDeCle(&cle, 2));
}

TypeListeCardinal TXiHistorique::HistoriquesDEtablissement(uint32_t AEtablissement) const {
    return EnListe(
        NumerosDeChamp(*FIndexEtablissement, &TypeHistorique::NumeroEtablissement, AEtablissement));
}

TypeListeCardinal TXiHistorique::HistoriquesDeMatiere(uint32_t AMatiere) const {
    return EnListe(NumerosDeChamp(*FIndexMatiere, &TypeHistorique::NumeroMatiere, AMatiere));
}

TypeListeCardinal TXiHistorique::HistoriquesDeMetaMatiere(uint32_t AMetaMatiere) const {
    return EnListe(NumerosDeChamp(*FIndexMetaMatiereCoefficient, &TypeHistorique::NumeroMetaMatiere,
                                  AMetaMatiere, 1));
}

TypeListeCardinal TXiHistorique::HistoriquesDeNiveau(uint32_t ANiveau) const {
    return EnListe(NumerosDeChamp(*FIndexNiveau, &TypeHistorique::NumeroNiveau, ANiveau));
}

TypeListeCardinal TXiHistorique::HistoriquesDAnnee(uint32_t AAnnee) const {
    return EnListe(NumerosDeChamp(*FIndexAnneeMetaMatiere, &TypeHistorique::Annee, AAnnee, 1));
}

TypeListeCardinal
TXiHistorique::HistoriquesDeProfesseur(uint32_t AProfesseur,
                                       TypeGenreProfesseurHistorique AGenre) const {
    TypeHistorique cle{};
    cle.GenreProfesseurHistorique = AGenre;
    cle.NumeroProfesseur = AProfesseur;
    return EnListe(FIndexProfesseur->NumerosDeCle(&cle));
}

TypeListeCardinal TXiHistorique::Annees() const {
    TypeListeCardinal r;
    uint32_t precedente = 0;
    TParcoursIndex parcours;
    parcours.Init(*FIndexAnneeMetaMatiere);
    while (parcours.Suivant()) {
        const uint32_t annee = Get(parcours.Numero)->Annee;
        if (annee != precedente) r.Add(precedente = annee);
    }
    return r;
}

template <class F>
TypeListeCardinal TXiHistorique::Parcourir(const TIndexComparaison<TypeHistorique> &AIndex,
                                           const TypeHistorique &ACle, F AMemeRessource,
                                           int32_t AAnnee, bool AAvecFils) const {
    // The rows of one resource stand together in the index: the walk ends with them.
    TypeListeCardinal r;
    TParcoursIndex parcours;
    parcours.InitSurCle(AIndex, &ACle);
    while (parcours.Suivant()) {
        const TypeHistorique &ligne = *Get(parcours.Numero);
        if (!AMemeRessource(ligne)) break;
        if ((AAnnee == -1 || ligne.Annee == uint32_t(AAnnee)) && (ligne.EstPere || AAvecFils))
            r.Add(parcours.Numero);
    }
    return r;
}

TypeListeCardinal TXiHistorique::HistoriquesDeClasseSurAnnee(TypeGenreClasseHistorique AGenre,
                                                             uint32_t AClasse, int32_t AAnnee,
                                                             bool AAvecFils) const {
    TypeHistorique cle{};
    cle.GenreClasseHistorique = AGenre;
    cle.NumeroClasse = AClasse;
    cle.Annee = AAnnee == -1 ? 0 : uint32_t(AAnnee);
    return Parcourir(
        *FIndexClasseAnnee, cle,
        [&](const TypeHistorique &A) {
            return A.GenreClasseHistorique == AGenre && A.NumeroClasse == AClasse;
        },
        AAnnee, AAvecFils);
}

TypeListeCardinal TXiHistorique::HistoriquesDEleveSurAnnee(TypeGenreEleveHistorique AGenre,
                                                           uint32_t AEleve, int32_t AAnnee,
                                                           bool AAvecFils) const {
    TypeHistorique cle{};
    cle.GenreEleveHistorique = AGenre;
    cle.NumeroEleve = AEleve;
    cle.Annee = AAnnee == -1 ? std::numeric_limits<uint32_t>::max() : uint32_t(AAnnee);
    return Parcourir(
        *FIndexEleveAnnee, cle,
        [&](const TypeHistorique &A) {
            return A.GenreEleveHistorique == AGenre && A.NumeroEleve == AEleve;
        },
        AAnnee, AAvecFils);
}

TypeListeCardinal TXiHistorique::HistoriquesFils(uint32_t ANumero) const {
    const uint32_t ident = GetExistant(ANumero).Ident;
    TypeHistorique cle{};
    cle.IdentHistoriquePere = ident;
    cle.EstPere = false;
    TypeListeCardinal r;
    TParcoursIndex parcours;
    parcours.InitSurCle(*FIndexPere, &cle, 2);
    while (parcours.Suivant()) {
        const TypeHistorique &ligne = *Get(parcours.Numero);
        if (ligne.IdentHistoriquePere != ident || ligne.EstPere) break;
        r.Add(parcours.Numero);
    }
    return r;
}

uint32_t TXiHistorique::HistoriquePere(uint32_t ANumero) const {
    return NumeroDeIdent(ChampOu(Get(ANumero), &TypeHistorique::IdentHistoriquePere));
}

bool TXiHistorique::EstPere(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeHistorique::EstPere);
}

TypeListeCardinal TXiHistorique::FiltrerPeres(const TypeListeCardinal &ANumeros) const {
    TypeListeCardinal r;
    for (const uint32_t n : ANumeros)
        if (EstPere(n)) r.Add(n);
    return r;
}

TypeEnsembleCardinal TXiHistorique::HistoriquesPeresDeMatiere(uint32_t AMatiere) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : HistoriquesDeMatiere(AMatiere)) {
        const uint32_t pere = EstPere(n) ? n : HistoriquePere(n);
        if (pere) r.Add(pere);
    }
    return r;
}
