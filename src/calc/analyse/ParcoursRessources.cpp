/*
 * Walks the articles related to a resource, a room group, a course or an availability, and calls a
 * visitor with each one made current in its table. A visitor that answers true stops the walk, and
 * the walk then answers true itself; false means it ran to its end or had nothing to do. Each walk
 * moves the tables through a TPositions, which puts them back on leaving, so a visitor must read
 * the current article during the call. The collectors at the end are visitors that add the current
 * number to a set and never stop.
 */
#include "calc/analyse/ParcoursRessources.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesRessource.h"

#include "data/tables/index/GestionCourant.h"

#include <algorithm>
#include <set>
#include <vector>

using G = TypeGenreRessource;

namespace {

// The tables a walk moves, each saved before its first move and put back, in the reverse
// order, when the walk ends.
class TPositions {
public:
    explicit TPositions(TBaseViVur &ABase) : Base(ABase) {}
    // A copy would restore the same tables a second time.
    TPositions(const TPositions &) = delete;
    TPositions &operator=(const TPositions &) = delete;
    // Runs on each way out of a walk, including a stop asked for by the visitor and an exception
    // passing through.
    ~TPositions() {
        for (auto it = FSauvees.rbegin(); it != FSauvees.rend(); ++it) (*it)->Restaurer();
    }
    TGestionCourant_ &Table(TXiCourant &ATable) {
        TGestionCourant_ &g = ATable.GestionCourant();
        // Saved once per walk: a second save would record a position the walk itself has set, not
        // the caller's.
        if (std::find(FSauvees.begin(), FSauvees.end(), &g) == FSauvees.end()) {
            g.Sauver();
            FSauvees.push_back(&g);
        }
        return g;
    }
    // Positions the table on the article; false when it cannot be reached.
    bool Acceder(TXiCourant &ATable, uint32_t ANumero) { return Table(ATable).Acceder(ANumero); }

    // Handed to the visitors, which look up their tables through it.
    TBaseViVur &Base;
    // The parts already visited by one resource walk.
    std::set<uint32_t> PartiesVues;

private:
    // Pointers borrowed from the base's tables, in the order of their first use; nothing is freed
    // here.
    std::vector<TGestionCourant_ *> FSauvees;
};

int32_t Occurrences(TBaseViVur &ABase, G AGenre, uint32_t ANumero) {
    return ABase.RequetesRessource->NombreOccurrencesRessource(AGenre, ANumero);
}

// A room counts as a group as soon as it has more than one occurrence: 1 is a single room, 3 is a
// group.
bool EstGroupeDeSalles(TBaseViVur &ABase, uint32_t ASalle) {
    return Occurrences(ABase, G::Salle, ASalle) > 1;
}

// Visits one resource as the current article of its table; false, going on, when it
// cannot be reached or is a part already seen.
bool Visiter(TPositions &APos, G AGenre, uint32_t ANumero, const TypeVisiteurRessource &AVisiteur,
             uint64_t AValeur, TypeDomaine ADomaine = DomainePlein) {
    // Noted before the part is reached, so a part that cannot be reached is not tried again
    // either. Other kinds are not filtered and may be visited more than once if the lists repeat
    // them.
    if (AGenre == G::PartieDivision && !APos.PartiesVues.insert(ANumero).second) return false;
    TXiClientServeur_ *table = APos.Base.XiDeGenreRessource(AGenre);
    if (!table || !APos.Acceder(*table, ANumero)) return false;
    return AVisiteur(APos.Base,
                     TypeRessourceParcourue{AValeur, AGenre, ANumero,
                                            Occurrences(APos.Base, AGenre, ANumero), ADomaine});
}

// Visits the members of a group, not the group itself. The option bits choose between single
// rooms, member groups and the rooms of those member groups.
bool MembresDeSalle(TPositions &APos, uint32_t AGroupe, uint8_t AOptions,
                    const TypeVisiteurRessource &AVisiteur, uint64_t AValeur) {
    TBaseViVur &base = APos.Base;
    for (const uint32_t n : base.XiRelationSalles->RelationsDuGroupe(AGroupe)) {
        const TypeRelationSalles *r = base.XiRelationSalles->Get(n);
        if (!r) continue;
        const uint32_t m = r->NumeroSalle;
        if (EstGroupeDeSalles(base, m)) {
            if ((AOptions & PGS_Groupes) && Visiter(APos, G::Salle, m, AVisiteur, AValeur))
                return true;
            // The inner call gets the bit for single rooms alone, so the descent ends there: a
            // group inside a member group is neither visited nor entered.
            if ((AOptions & PGS_SallesDesGroupes) &&
                MembresDeSalle(APos, m, PGS_Salles, AVisiteur, AValeur))
                return true;
        } else if ((AOptions & PGS_Salles) && Visiter(APos, G::Salle, m, AVisiteur, AValeur))
            return true;
    }
    return false;
}

constexpr uint8_t TousMembres = PGS_Salles | PGS_Groupes | PGS_SallesDesGroupes;

bool ParcourirSalle(TPositions &APos, uint32_t ASalle, const TypeVisiteurRessource &AVisiteur,
                    uint64_t AValeur, const TypeOptionsParcoursRessource &AOptions) {
    TBaseViVur &base = APos.Base;
    const bool groupe = EstGroupeDeSalles(base, ASalle);
    const uint32_t conteneur = base.XiRelationSalles->GetGroupeDeSalle(ASalle);
    // A single room outside any group has nothing around it, so the options change nothing.
    if (!groupe && conteneur == 0) return Visiter(APos, G::Salle, ASalle, AVisiteur, AValeur);
    // This option wins over the two others: the walk starts from the outermost group and goes
    // down, and the room asked for comes up as a member, without being visited first. If that root
    // does not exist, the other options apply.
    if (AOptions.AvecGroupesSalles) {
        const uint32_t racine = base.XiRelationSalles->SalleOuGroupeRacine(ASalle);
        if (base.XiSalle->Existe(racine)) {
            if (Visiter(APos, G::Salle, racine, AVisiteur, AValeur)) return true;
            return MembresDeSalle(APos, racine, TousMembres, AVisiteur, AValeur);
        }
    }
    if (AOptions.AvecEnglobants && conteneur != 0 &&
        Visiter(APos, G::Salle, conteneur, AVisiteur, AValeur))
        return true;
    if (AOptions.AvecComposantes) {
        if (groupe) {
            if (Visiter(APos, G::Salle, ASalle, AVisiteur, AValeur)) return true;
            return MembresDeSalle(APos, ASalle, TousMembres, AVisiteur, AValeur);
        }
        // The container has just been visited above, and its members include the room asked for,
        // hence the return without a visit of its own. For room 4 in group 9 with rooms 4 and 5,
        // the visits are 9, then 4 and 5 in the order of the relations.
        if (AOptions.AvecEnglobants && conteneur != 0 && base.XiSalle->Existe(conteneur))
            return MembresDeSalle(APos, conteneur, TousMembres, AVisiteur, AValeur);
    }
    // Reached by a room or group whose members were not asked for, and by a room whose container
    // was not; a container visited above comes before it.
    return Visiter(APos, G::Salle, ASalle, AVisiteur, AValeur);
}

bool ParcourirRessourceCourante(TPositions &APos, const TypeDateEffet &ADateEffet, G AGenre,
                                uint32_t ANumero, const TypeVisiteurRessource &AVisiteur,
                                uint64_t AValeur, const TypeOptionsParcoursRessource &AOptions) {
    TBaseViVur &base = APos.Base;
    // The groups that hold this class or part. They are visited before the resource itself in both
    // cases that use them.
    const auto groupes = [&]() {
        for (const uint32_t g :
             base.XiRelationGroupeComposante->GroupesDeComposante(AGenre, ANumero))
            if (Visiter(APos, G::Groupe, g, AVisiteur, AValeur)) return true;
        return false;
    };
    switch (AGenre) {
    case G::Professeur:
    case G::Personnel:
    case G::Materiel: return Visiter(APos, AGenre, ANumero, AVisiteur, AValeur);
    case G::Groupe:
        if (Visiter(APos, AGenre, ANumero, AVisiteur, AValeur)) return true;
        // Components are visited one by one without being expanded: a class in the group does not
        // bring its parts along.
        if (AOptions.AvecComposantes)
            for (const TypeGenreRessourceEtNumero &c :
                 base.XiRelationGroupeComposante->ListeComposantesDuGroupe(ANumero))
                if (Visiter(APos, c.Genre, c.Numero, AVisiteur, AValeur)) return true;
        return false;
    case G::Classe:
        if (AOptions.AvecGroupes && groupes()) return true;
        if (Visiter(APos, AGenre, ANumero, AVisiteur, AValeur)) return true;
        if (AOptions.AvecComposantes)
            for (const uint32_t p : base.XiPartieDeClasse->PartiesDeLaClasse(ANumero))
                if (Visiter(APos, G::PartieDivision, p, AVisiteur, AValeur)) return true;
        return false;
    // From the widest to the nearest: groups, the class, the part itself, then the parts linked to
    // it at the date. If the linked list names the part again, PartiesVues keeps it from a second
    // visit.
    case G::PartieDivision: {
        if (AOptions.AvecGroupes && groupes()) return true;
        if (AOptions.AvecEnglobants &&
            Visiter(APos, G::Classe, base.XiPartieDeClasse->GetNumeroClasse(ANumero), AVisiteur,
                    AValeur))
            return true;
        if (Visiter(APos, AGenre, ANumero, AVisiteur, AValeur)) return true;
        if (AOptions.AvecComposantes)
            for (const uint32_t p :
                 base.RequetesPartiesLiees->PartiesLieesDePartie(ADateEffet, ANumero))
                if (Visiter(APos, G::PartieDivision, p, AVisiteur, AValeur)) return true;
        return false;
    }
    case G::Salle: return ParcourirSalle(APos, ANumero, AVisiteur, AValeur, AOptions);
    default: return false;
    }
}

// An empty relation passes only if its own weeks are empty and the option allows it. A relation on
// weeks 1 to 3 tested against week 5 is refused even with AvecDomainesVides, because it does have
// weeks.
bool DomaineRetenu(TypeDomaine ARelation, TypeDomaine ADomaine,
                   const TypeOptionsParcoursRelations &AOptions) {
    return AOptions.SansDomaine || !(ARelation * ADomaine).EstVide() ||
           (AOptions.AvecDomainesVides && ARelation.EstVide());
}

} // namespace

// Starts from the current article of the table for this kind. With no current article, number 0,
// nothing is visited and the answer is false.
bool ParcourirRessource(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, G AGenre,
                        const TypeVisiteurRessource &AVisiteur, uint64_t AValeur,
                        const TypeOptionsParcoursRessource &AOptions) {
    TXiClientServeur_ *table = ABase.XiDeGenreRessource(AGenre);
    if (!table) return false;
    const uint32_t n = table->GestionCourant().Numero();
    if (n == 0) return false;
    TPositions pos(ABase);
    // Registered first, so this table is the last one put back.
    pos.Table(*table);
    return ParcourirRessourceCourante(pos, ADateEffet, AGenre, n, AVisiteur, AValeur, AOptions);
}

bool ParcourirRessourceNumero(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, G AGenre,
                              uint32_t ANumero, const TypeVisiteurRessource &AVisiteur,
                              uint64_t AValeur, const TypeOptionsParcoursRessource &AOptions) {
    TXiClientServeur_ *table = ABase.XiDeGenreRessource(AGenre);
    if (!table || ANumero == 0 || !table->Existe(ANumero)) return false;
    TPositions pos(ABase);
    // Makes the resource current from the start, so that a visitor called first on one of its
    // groups already finds it in its own table.
    pos.Acceder(*table, ANumero);
    return ParcourirRessourceCourante(pos, ADateEffet, AGenre, ANumero, AVisiteur, AValeur,
                                      AOptions);
}

// AGroupe itself is not visited, only the members that the bits in AOptions select.
bool ParcourirGroupesDeSalle(TBaseViVur &ABase, uint32_t AGroupe, uint8_t AOptions,
                             const TypeVisiteurRessource &AVisiteur, uint64_t AValeur) {
    TPositions pos(ABase);
    return MembresDeSalle(pos, AGroupe, AOptions, AVisiteur, AValeur);
}

// The visitor receives the base alone and reads the part from the current article. A part that
// cannot be reached is skipped and the walk goes on.
bool ParcourirPartiesDeClasse(TBaseViVur &ABase, uint32_t AClasse, const TypeVisiteur &AVisiteur) {
    TPositions pos(ABase);
    for (const uint32_t p : ABase.XiPartieDeClasse->PartiesDeLaClasse(AClasse))
        if (pos.Acceder(*ABase.XiPartieDeClasse, p) && AVisiteur(ABase)) return true;
    return false;
}

bool ParcourirComposantesDeGroupe(TBaseViVur &ABase, uint32_t AGroupe,
                                  const TypeVisiteurRessource &AVisiteur, uint64_t AValeur) {
    TPositions pos(ABase);
    for (const TypeGenreRessourceEtNumero &c :
         ABase.XiRelationGroupeComposante->ListeComposantesDuGroupe(AGroupe)) {
        TXiClientServeur_ *table = ABase.XiDeGenreRessource(c.Genre);
        if (!table || !pos.Acceder(*table, c.Numero)) continue;
        // The occurrences are given as 1 whatever the component has, and the domain is left at its
        // default, unlike in the walks that go through Visiter.
        if (AVisiteur(ABase, TypeRessourceParcourue{AValeur, c.Genre, c.Numero, 1, {}}))
            return true;
    }
    return false;
}

bool ParcourirGroupesDeComposante(TBaseViVur &ABase, G AGenre, uint32_t ANumero,
                                  const TypeVisiteur &AVisiteur) {
    // Only classes and parts are looked up as components of groups; other kinds end here without a
    // visit.
    if (AGenre != G::Classe && AGenre != G::PartieDivision) return false;
    TPositions pos(ABase);
    for (const uint32_t g : ABase.XiRelationGroupeComposante->GroupesDeComposante(AGenre, ANumero))
        if (pos.Acceder(*ABase.XiGroupe, g) && AVisiteur(ABase)) return true;
    return false;
}

bool ParcourirPartiesLiees(TBaseViVur &ABase, uint32_t APartie, const TypeDateEffet &ADateEffet,
                           const TypeVisiteur &AVisiteur) {
    TPositions pos(ABase);
    for (const uint32_t p : ABase.RequetesPartiesLiees->PartiesLieesDePartie(ADateEffet, APartie))
        if (pos.Acceder(*ABase.XiPartieDeClasse, p) && AVisiteur(ABase)) return true;
    return false;
}

// Moves the relations table only; the course table stays where the caller left it.
bool ParcourirRelationsDuCours(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                               const TypeVisiteur &AVisiteur) {
    TPositions pos(ABase);
    for (const uint32_t n :
         ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ACours, ADomaine))
        if (pos.Acceder(*ABase.XiRelationCoursRessource, n) && AVisiteur(ABase)) return true;
    return false;
}

bool ParcourirCoursDeRessource(TBaseViVur &ABase, G AGenre, uint32_t ANumero,
                               TypeEnsembleStatut AStatuts, TypeDomaine ADomaine,
                               const TypeOptionsParcoursRelations &AOptions,
                               const TypeVisiteur &AVisiteur) {
    // No relation can meet an empty domain, so there is nothing to walk unless the weeks are
    // ignored or relations without weeks are accepted.
    if (ADomaine.EstVide() && !AOptions.SansDomaine && !AOptions.AvecDomainesVides) return false;
    // A resource with several occurrences can have several relations with one course. They are
    // merged into one visit unless the caller wants them apart.
    const bool fusionner = !AOptions.RelationsSeparees && Occurrences(ABase, AGenre, ANumero) > 1;
    TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    // The relations that can be reached, with their courses, in the resource's order.
    struct TypeLigne {
        uint32_t Relation, Cours;
        TypeDomaine Domaine;
    };
    // Filled before the first visit, so the walk goes by this list even if a visitor changes the
    // relations.
    std::vector<TypeLigne> lignes;
    for (const uint32_t n : relations.RelationsDeRessource(ANumero, AGenre)) {
        const TypeRelationCoursRessource *r = relations.Get(n);
        const TypeCours *c = r ? ABase.XiCours->Get(r->NumeroCours) : nullptr;
        if (!c || !AStatuts.Contient(c->StatutCours)) continue;
        lignes.push_back({n, r->NumeroCours, r->DomaineRelation});
    }
    TPositions pos(ABase);
    for (size_t i = 0; i < lignes.size(); ++i) {
        TypeDomaine d = lignes[i].Domaine;
        // Merges neighbours only, so it relies on the relations of one course following each
        // other. Two relations of course 3, on weeks 1 and 2 then on week 4, make one visit for
        // weeks 1, 2 and 4, with the second relation as the current one since i has moved on to
        // it.
        if (fusionner)
            while (i + 1 < lignes.size() && lignes[i + 1].Cours == lignes[i].Cours)
                d = d + lignes[++i].Domaine;
        if (!DomaineRetenu(d, ADomaine, AOptions)) continue;
        // Both tables must be in place before the visit, as the visitor may read the course as
        // well as the relation.
        if (!pos.Acceder(*ABase.XiCours, lignes[i].Cours) ||
            !pos.Acceder(relations, lignes[i].Relation))
            continue;
        if (AVisiteur(ABase)) return true;
    }
    return false;
}

bool ParcourirRessourcesDuCours(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                                const TypeOptionsParcoursRelations &AOptions,
                                const TypeVisiteurRessource &AVisiteur, uint64_t AValeur,
                                bool AToutGenre, G AGenre) {
    if (ADomaine.EstVide() && !AOptions.SansDomaine && !AOptions.AvecDomainesVides) return false;
    TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    std::vector<const TypeRelationCoursRessource *> lignes;
    for (const uint32_t n : relations.RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource *r = relations.Get(n);
        if (r && (AToutGenre || r->GenreRessource == AGenre)) lignes.push_back(r);
    }
    TPositions pos(ABase);
    for (size_t i = 0; i < lignes.size(); ++i) {
        const G genre = lignes[i]->GenreRessource;
        const uint32_t numero = lignes[i]->NumeroRessource;
        // Cut to ADomaine at once, so the visitor is told only the weeks it asked about.
        TypeDomaine d = lignes[i]->DomaineRelation * ADomaine;
        // Merging is limited to teachers and rooms with several occurrences. Here too, only
        // relations that follow each other are joined.
        const bool fusionner = !AOptions.RelationsSeparees &&
                               (genre == G::Professeur || genre == G::Salle) &&
                               Occurrences(ABase, genre, numero) > 1;
        if (fusionner)
            while (i + 1 < lignes.size() && lignes[i + 1]->GenreRessource == genre &&
                   lignes[i + 1]->NumeroRessource == numero)
                d = d + (lignes[++i]->DomaineRelation * ADomaine);
        // The weeks are already cut to ADomaine here, so AvecDomainesVides also lets through a
        // relation on weeks 1 to 3 asked about week 5; the visitor then receives an empty domain.
        if (!(AOptions.SansDomaine || !d.EstVide() || AOptions.AvecDomainesVides)) continue;
        TXiClientServeur_ *table = ABase.XiDeGenreRessource(genre);
        if (!table || !pos.Acceder(*table, numero)) continue;
        const bool arret =
            AVisiteur(ABase, TypeRessourceParcourue{AValeur, genre, numero,
                                                    Occurrences(ABase, genre, numero), d});
        // A visitor may have moved the course table, so it is set on this course again before the
        // next visit.
        pos.Acceder(*ABase.XiCours, ACours);
        if (arret) return true;
    }
    return false;
}

bool ParcourirCoursFilsDeRessource(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, G AGenre,
                                   uint32_t ANumero, TypeDomaine ADomaine,
                                   const TypeVisiteur &AVisiteur) {
    (void)ADateEffet;
    if (ADomaine.EstVide()) return false;
    // The father is the current course. Its number is read before the walk, which moves the same
    // table from child to child. A current course that is not a father gives false.
    const uint32_t pere = ABase.XiCours->GestionCourant().Numero();
    const TypeCours *p = ABase.XiCours->Get(pere);
    if (!p || p->Parente != CoursPere) return false;
    TPositions pos(ABase);
    for (const uint32_t f : ABase.XiCours->CoursFilsDe(pere)) {
        const TypeCours *fils = ABase.XiCours->Get(f);
        if (!fils || fils->StatutCours != EnseignementNormal) continue;
        // Filled by the search with the child's relation to the resource; a child without one on
        // these weeks is passed over.
        uint32_t relation = 0;
        if (!ABase.RequetesCoursDeRessource->TrouverRelationDansCours(AGenre, ANumero, f, ADomaine,
                                                                      {}, relation))
            continue;
        if (!pos.Acceder(*ABase.XiCours, f) ||
            !pos.Acceder(*ABase.XiRelationCoursRessource, relation))
            continue;
        if (AVisiteur(ABase)) return true;
    }
    return false;
}

bool ParcourirClassesDuCours(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                             const TypeVisiteur &AVisiteur) {
    if (ADomaine.EstVide()) return false;
    // A class can come in directly and through its parts. Relations with class 8 and with two of
    // its parts give a single visit of class 8, and the visits go by increasing number.
    std::set<uint32_t> classes;
    for (const uint32_t n :
         ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ACours, ADomaine)) {
        const TypeRelationCoursRessource &r = ABase.XiRelationCoursRessource->GetExistant(n);
        if (r.GenreRessource == G::Classe)
            classes.insert(r.NumeroRessource);
        else if (r.GenreRessource == G::PartieDivision) {
            // A part without a class answers 0 and adds nothing.
            if (const uint32_t c = ABase.XiPartieDeClasse->GetNumeroClasse(r.NumeroRessource))
                classes.insert(c);
        }
    }
    TPositions pos(ABase);
    for (const uint32_t c : classes)
        if (pos.Acceder(*ABase.XiClasse, c) && AVisiteur(ABase)) return true;
    return false;
}

// Follows the relations in which ACours is on the father's side, and makes the course on the other
// side current. The relation itself is read but not made current.
bool ParcourirCoursLies(TBaseViVur &ABase, uint32_t ACours, const TypeVisiteur &AVisiteur) {
    TPositions pos(ABase);
    for (const uint32_t n : ABase.XiRelationCours->RelationsDuPere(ACours)) {
        const TypeRelationCours *r = ABase.XiRelationCours->Get(n);
        if (r && pos.Acceder(*ABase.XiCours, r->NumeroCoursFils) && AVisiteur(ABase)) return true;
    }
    return false;
}

bool ParcourirDisponibilites(TBaseViVur &ABase, TypeGenreArticleDispo AGenreArticle,
                             uint32_t ANumero, std::optional<TypeGenreDisponibilite> AGenre,
                             TypeDomaine ADomaine, bool ASansDomaine,
                             const TypeVisiteur &AVisiteur) {
    TXiDisponibilite &table = *ABase.XiDisponibilite;
    TPositions pos(ABase);
    for (const uint32_t n : table.NumerosDisponibilitesDeArticle(ANumero, AGenreArticle)) {
        const TypeDisponibilite *d = table.Get(n);
        // Without a value in AGenre every kind of availability passes, and ASansDomaine turns off
        // the test on the weeks.
        if (!d || (AGenre && d->GenreDisponibilite != *AGenre) ||
            (!ASansDomaine && (d->DomaineDisponibilite * ADomaine).EstVide()))
            continue;
        if (pos.Acceder(table, n) && AVisiteur(ABase)) return true;
    }
    return false;
}

bool ParcourirDisponibilitesCoursCourant(TBaseViVur &ABase,
                                         std::optional<TypeGenreDisponibilite> AGenre,
                                         TypeDomaine ADomaine, bool ASansDomaine,
                                         const TypeVisiteur &AVisiteur) {
    const uint32_t cours = ABase.XiCours->GestionCourant().Numero();
    // With no current course the walk is not started and the answer is false.
    return cours != 0 && ParcourirDisponibilites(ABase, GA_Cours, cours, AGenre, ADomaine,
                                                 ASansDomaine, AVisiteur);
}

bool ParcourirDisponibilitesDeRessource(TBaseViVur &ABase, G AGenreRessource, uint32_t ANumero,
                                        std::optional<TypeGenreDisponibilite> AGenre,
                                        TypeDomaine ADomaine, bool ASansDomaine,
                                        bool AAvecComposantes, const TypeVisiteur &AVisiteur) {
    switch (AGenreRessource) {
    case G::Groupe:
        // A group has no availabilities of its own in this walk, so without its components there
        // is nothing to visit.
        if (!AAvecComposantes) return false;
        for (const TypeGenreRessourceEtNumero &c :
             ABase.XiRelationGroupeComposante->ListeComposantesDuGroupe(ANumero))
            if (ParcourirDisponibilitesDeRessource(ABase, c.Genre, c.Numero, AGenre, ADomaine,
                                                   ASansDomaine, false, AVisiteur))
                return true;
        return false;
    // A part is answered with the availabilities of its class.
    case G::PartieDivision:
        return ParcourirDisponibilites(ABase, GA_Classe,
                                       ABase.XiPartieDeClasse->GetNumeroClasse(ANumero), AGenre,
                                       ADomaine, ASansDomaine, AVisiteur);
    // A room inside a group is answered with those of its outermost group.
    case G::Salle:
        return ParcourirDisponibilites(ABase, GA_Salle,
                                       ABase.XiRelationSalles->SalleOuGroupeRacine(ANumero), AGenre,
                                       ADomaine, ASansDomaine, AVisiteur);
    case G::Professeur:
    case G::Classe:
    case G::Personnel:
    case G::Materiel:
        return ParcourirDisponibilites(ABase, GenreArticleDispoDeGenreRessource(AGenreRessource),
                                       ANumero, AGenre, ADomaine, ASansDomaine, AVisiteur);
    default: return false;
    }
}

namespace {

// Holds references to the set and the table, so both must outlive the visitor. It reads the number
// from the current article, so it fits only a walk that moves that table.
TypeVisiteur Collecteur(TypeEnsembleCardinal &AEnsemble, TXiCourant &ATable) {
    return [&AEnsemble, &ATable](TBaseViVur &) {
        AEnsemble.Add(ATable.GestionCourant().Numero());
        return false;
    };
}

} // namespace

// The base is known only when the visitor is called, so the table is looked up at each visit. The
// set is held by reference and must live as long as the visitor. It suits walks that move the
// course table, such as ParcourirCoursDeRessource or ParcourirCoursLies.
TypeVisiteur CollecteurCours(TypeEnsembleCardinal &AEnsemble) {
    return [&AEnsemble](TBaseViVur &ABase) { return Collecteur(AEnsemble, *ABase.XiCours)(ABase); };
}
// Suits ParcourirPartiesDeClasse and ParcourirPartiesLiees, which make each part current.
TypeVisiteur CollecteurParties(TypeEnsembleCardinal &AEnsemble) {
    return [&AEnsemble](TBaseViVur &ABase) {
        return Collecteur(AEnsemble, *ABase.XiPartieDeClasse)(ABase);
    };
}
// After ParcourirCoursDeRessource with merging, the set holds only the last relation of each
// merged run; RelationsSeparees is needed to collect them all.
TypeVisiteur CollecteurRelations(TypeEnsembleCardinal &AEnsemble) {
    return [&AEnsemble](TBaseViVur &ABase) {
        return Collecteur(AEnsemble, *ABase.XiRelationCoursRessource)(ABase);
    };
}
TypeVisiteur CollecteurProfesseurs(TypeEnsembleCardinal &AEnsemble) {
    return [&AEnsemble](TBaseViVur &ABase) {
        return Collecteur(AEnsemble, *ABase.XiProfesseur)(ABase);
    };
}
// Suits ParcourirClassesDuCours, which makes each class current.
TypeVisiteur CollecteurClasses(TypeEnsembleCardinal &AEnsemble) {
    return
        [&AEnsemble](TBaseViVur &ABase) { return Collecteur(AEnsemble, *ABase.XiClasse)(ABase); };
}
