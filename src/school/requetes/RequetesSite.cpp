/*
 * Finds sites through courses: a course uses its own site and those of its rooms, and a class or
 * teacher uses those of its courses. SitesDeClasse and SitesDeProfesseur collect relations and
 * hand them to AjouterSitesDeRelations, which filters each course with EstCoursRetenuPourSites,
 * then asks SitesDeCours for its sites. One sorted list is filled per call, and the search stops
 * once it holds as many sites as the table.
 */
#include "school/requetes/RequetesSite.h"

#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesSubstituts.h"

#include <algorithm>
#include <map>

void TRequetesSite::NomSiteDeSalle(QString &AResultat, uint32_t ASalle) const {
    const TypeSalle *salle = FSalles.Get(ASalle);
    const TypeSite *site = salle ? FSites.Get(salle->NumeroSite) : nullptr;
    AResultat = site ? site->Nom : QString();
}

void TRequetesSite::NomsSites(QString &AResultat, std::span<const uint32_t> ASites,
                              const QString &ASeparateur) const {
    AResultat.clear();
    bool premier = true;
    for (const uint32_t n : ASites) {
        const TypeSite *site = FSites.Get(n);
        // The separator depends on the position, not on a name being found: with sites 1, 2 and 3
        // and site 2 unreadable, three places remain and the middle one is empty.
        if (!premier) AResultat += ASeparateur;
        premier = false;
        if (site) AResultat += site->Nom;
    }
}

bool TRequetesSite::SitesDeCours(uint32_t ACours, TypeDomaine ADomaine, bool ASansSiteCours,
                                 TypeCardinalDomaineDynArray &APaires) const {
    APaires.clear();
    // The map merges the weeks of a site reached several ways and yields the pairs in site order.
    // Over weeks 1 to 10, a room relation in weeks 8 to 12 adds only weeks 8 to 10 for its site.
    std::map<uint32_t, TypeDomaine> semaines;
    const auto ajouter = [&](uint32_t ASite, TypeDomaine AJours) {
        if (ASite != 0 && !AJours.EstVide()) semaines[ASite] = semaines[ASite] + AJours;
    };
    if (!ASansSiteCours) {
        const TypeCours *cours = FCours.Get(ACours);
        // A course that cannot be read ends the query only when its own site is asked for;
        // otherwise its row is not read here.
        if (!cours) return false;
        ajouter(cours->NumeroSite, ADomaine);
    }
    for (const uint32_t n :
         FRelationsCoursRessource.RelationsDuCoursDeGenre(ACours, TypeGenreRessource::Salle)) {
        const TypeRelationCoursRessource *relation = FRelationsCoursRessource.Get(n);
        const TypeSalle *salle = relation ? FSalles.Get(relation->NumeroRessource) : nullptr;
        if (salle) ajouter(salle->NumeroSite, relation->DomaineRelation * ADomaine);
    }
    for (const auto &[site, domaine] : semaines) APaires.append({site, domaine});
    return !APaires.isEmpty();
}

bool TRequetesSite::EstCoursRetenuPourSites(uint32_t ACours, TypeDomaine ADomaine,
                                            TypeEnsembleStatut AStatuts) const {
    const TypeCours *cours = FCours.Get(ACours);
    if (!cours || cours->Parente == CoursPere) return false;
    if (!AStatuts.Contient(cours->StatutCours)) return false;
    if (!AStatuts.Contient(EnseignementRemplacement)) return true;
    // Only weeks both planned and asked for count. A course planned in weeks 1 to 10 and asked
    // over 8 to 12 leaves 8 to 10; it is retained if one of those three is held and dropped if
    // none is.
    const TypeDomaine domaine = cours->DomaineCours * ADomaine;
    return !(domaine - FSubstituts.DomaineCoursNonAssure(ACours, ADomaine, ToutesCausesAnnulation))
                .EstVide();
}

bool TRequetesSite::AjouterSitesDeRelations(TCardinalDynArray &ASites,
                                            const TCardinalDynArray &ARelations,
                                            TypeDomaine ADomaine, TypeEnsembleStatut AStatuts,
                                            bool ARemplacementParSalles) const {
    const qsizetype tous = FSites.NombreArticles();
    TypeCardinalDomaineDynArray paires;
    for (const uint32_t n : ARelations) {
        if (ASites.size() >= tous) return false;
        const TypeRelationCoursRessource *relation = FRelationsCoursRessource.Get(n);
        if (!relation || !EstCoursRetenuPourSites(relation->NumeroCours, ADomaine, AStatuts))
            continue;
        // Get does not return null here, because EstCoursRetenuPourSites has already refused a
        // missing course.
        const bool parSalles =
            ARemplacementParSalles &&
            FCours.Get(relation->NumeroCours)->StatutCours == EnseignementRemplacement;
        if (!SitesDeCours(relation->NumeroCours, ADomaine, parSalles, paires)) continue;
        for (const TypeCardinalDomaine &p : paires) {
            // Inserting at the lower bound keeps the list sorted and without duplicates, which the
            // next search needs: adding 3 to 2 and 5 gives 2, 3, 5.
            const auto position = std::lower_bound(ASites.begin(), ASites.end(), p.Numero);
            if (position == ASites.end() || *position != p.Numero)
                ASites.insert(position, p.Numero);
        }
    }
    return ASites.size() < tous;
}

void TRequetesSite::SitesDeClasse(TypeEnsembleCardinal &AResultat, uint32_t AClasse,
                                  TypeDomaine ADomaine, TypeEnsembleStatut AStatuts) const {
    TCardinalDynArray sites;
    const auto ajouter = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        return AjouterSitesDeRelations(
            sites, FRelationsCoursRessource.RelationsDeRessource(ARessource, AGenre), ADomaine,
            AStatuts, false);
    };
    if (ajouter(TypeGenreRessource::Classe, AClasse)) {
        bool suite = true;
        // The assignment inside the test keeps the answer after the loop, so that the groups are
        // skipped too once every site is found.
        for (const uint32_t partie : FParties.PartiesDeLaClasse(AClasse))
            if (!(suite = ajouter(TypeGenreRessource::PartieDivision, partie))) break;
        if (suite)
            for (const uint32_t groupe :
                 FComposantes.GroupesDeComposante(TypeGenreRessource::Classe, AClasse))
                if (!ajouter(TypeGenreRessource::Groupe, groupe)) break;
    }
    AResultat.Assign(sites);
}

void TRequetesSite::SitesDeProfesseur(TypeEnsembleCardinal &AResultat, uint32_t AProfesseur,
                                      TypeDomaine ADomaine, TypeEnsembleStatut AStatuts) const {
    TCardinalDynArray sites;
    AjouterSitesDeRelations(sites,
                            FRelationsCoursRessource.RelationsDeRessourceSurDomaine(
                                TypeGenreRessource::Professeur, AProfesseur, ADomaine),
                            ADomaine, AStatuts, true);
    AResultat.Assign(sites);
}

bool TRequetesSite::EstSiteDeCours(uint32_t ASite) const {
    // No weeks or status are given, so one course on the site is enough.
    return !FCours.CoursDeSite(ASite).isEmpty();
}

bool TRequetesSite::EstSiteDeSalle(uint32_t ASite) const {
    return !FSalles.SallesAvecNumeroSite(ASite).isEmpty();
}
