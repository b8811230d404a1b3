#include "school/requetes/RequetesProfesseur.h"

#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfAHE.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"
#include "school/professeurs/RelationProfesseurIndemnite.h"
#include "school/professeurs/RelationProfesseurProfesseurGEP.h"
#include "school/professeurs/RelationProfsIncompatibles.h"
#include "school/tables/TableEcole.h"

TypeDuree TRequetesProfesseur::HeuresDues(uint32_t AProfesseur, uint32_t ADiscipline,
                                          TypeGenresAHE ANiveaux, bool ADeduireServiceRendu,
                                          bool ANegatifAutorise) const {
    const TypeProfesseur *professeur = FProfesseurs.Get(AProfesseur);
    if (!professeur) return {};
    double h = ADiscipline == 0 ? professeur->QuotiteService.Valeur
                                : FDisciplines.ApportHoraire(AProfesseur, ADiscipline).Valeur;
    if (ADiscipline == 0 || ADiscipline == FDisciplines.DisciplinePrincipale(AProfesseur)) {
        if (ANiveaux.Contient(TypeGenreAHE::Academie))
            h -= FAHE.DureeAHEAcademie(AProfesseur).Valeur;
        if (ANiveaux.Contient(TypeGenreAHE::Etablissement))
            h -= FAHE.DureeAHEEtablissement(AProfesseur).Valeur;
        if (ADeduireServiceRendu) h -= professeur->QuotiteServiceRendu.Valeur;
    }
    if (!ANegatifAutorise && h < 0) return {};
    return {h};
}

TypeDuree TRequetesProfesseur::HeuresDuesToutesDisciplines(uint32_t AProfesseur,
                                                           TypeGenresAHE ANiveaux,
                                                           bool ADeduireServiceRendu,
                                                           bool ANegatifAutorise) const {
    const TCardinalDynArray disciplines = FDisciplines.DisciplinesDuProfesseur(AProfesseur);
    if (disciplines.isEmpty())
        return HeuresDues(AProfesseur, 0, ANiveaux, ADeduireServiceRendu, ANegatifAutorise);
    TypeDuree r;
    for (const uint32_t d : disciplines)
        r.Valeur +=
            HeuresDues(AProfesseur, d, ANiveaux, ADeduireServiceRendu, ANegatifAutorise).Valeur;
    return r;
}

TypeDuree TRequetesProfesseur::HeuresDuesProfesseur(uint32_t AProfesseur) const {
    return HeuresDuesToutesDisciplines(AProfesseur, TypeGenresAHE::Plein(), true, false);
}

TypeDuree TRequetesProfesseur::HeuresDuesDansDiscipline(uint32_t AProfesseur,
                                                        uint32_t ADiscipline) const {
    return HeuresDues(AProfesseur, ADiscipline, TypeGenresAHE::Plein(), true, false);
}

bool TRequetesProfesseur::ApportCoherent(uint32_t AProfesseur) const {
    if (FDisciplines.RelationsDuProfesseur(AProfesseur).isEmpty()) return true;
    const TypeProfesseur *professeur = FProfesseurs.Get(AProfesseur);
    if (!professeur) return false;
    return FDisciplines.ApportHoraireTotal(AProfesseur).Valeur == professeur->QuotiteService.Valeur;
}

TCardinalDynArray
TRequetesProfesseur::ProfesseursDeLEtablissement(uint32_t AEtablissement, bool AExtraitsSeulement,
                                                 TCardinalDynArray &AAutres) const {
    AAutres.clear();
    TCardinalDynArray r;
    if (AEtablissement == 0) return r;
    const TCardinalDynArray candidats = AExtraitsSeulement
                                            ? FProfesseurs.EnsembleProfesseursExtraits().Items()
                                            : FProfesseurs.ListeProfesseursReels().Items();
    for (const uint32_t p : candidats)
        (FProfesseursGEP.NumeroRelationDansEtablissement(p, AEtablissement) != 0 ? r : AAutres)
            .append(p);
    TrierSansDoublons(r);
    TrierSansDoublons(AAutres);
    return r;
}

double TRequetesProfesseur::TotalIndemnites(uint32_t AProfesseur) const {
    double r = 0;
    for (const uint32_t n : FIndemnites.RelationsDuProfesseur(AProfesseur))
        r += ChampOu(FIndemnites.Get(n), &TypeRelationProfesseurIndemnite::Valeur);
    return r;
}

bool TRequetesProfesseur::EstSuppleant(uint32_t AProfesseur) const {
    return FProfesseursGEP.EstSuppleantGEP(AProfesseur);
}
