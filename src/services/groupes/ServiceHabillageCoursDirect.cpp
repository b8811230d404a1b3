/*
 * Gives the student groups of courses their names, renaming the group a course already holds,
 * creating one from the course's classes and class parts, or attaching an existing group with the
 * same components. A single course goes through refusal checks, the choice of name and group, then
 * the writes under one transaction, ending with the relation that puts the group on the course.
 * The batch operation first probes its courses in test mode, then runs the real naming on those
 * that can be renamed or created. It passes along the groups already handled, so that courses
 * sharing a group do not rename it twice.
 */
#include "services/groupes/ServiceHabillageCoursDirect.h"

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/contrats/ServicesGroupesEtConseils.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <QStringList>

TAV_RESSOURCE(UtilitaireVuz_NommageGroupe, RS_Impossible,
              "Impossibilite répétée de créer des groupes")

using G = TypeGenreRessource;

namespace {

// The bare name counts as the first try, so the suffixes run from _1 to _999.
constexpr int TentativesNommage = 1000;

// The group whose components are exactly the classes and the parts; 0 when none.
uint32_t GroupeDeComposantes(const TBaseViVur &ABase, std::span<const uint32_t> AClasses,
                             std::span<const uint32_t> AParties) {
    // Only groups holding the first component can match, so the search starts from them and then
    // compares whole sets: a group with one component more or fewer is passed over.
    const TXiRelationGroupeComposante &composantes = *ABase.XiRelationGroupeComposante;
    TypeEnsembleGenreRessourceEtNumero attendues;
    for (const uint32_t c : AClasses) attendues.Add({G::Classe, c});
    for (const uint32_t p : AParties) attendues.Add({G::PartieDivision, p});
    // Must come before the first item is taken, since an empty set has none.
    if (attendues.Count() == 0) return 0;
    const TypeGenreRessourceEtNumero premiere = attendues.Items().first();
    for (const uint32_t g : composantes.GroupesDeComposante(premiere.Genre, premiere.Numero))
        if (composantes.ComposantesDuGroupe(g) == attendues) return g;
    return 0;
}

} // namespace

void TServiceHabillageCoursDirect::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceHabillageCoursDirect>();
    // The strings repeat the parameter names of the two operations, with ".Elements" for the
    // arrays, so a parameter renamed in a signature has to be renamed here too.
    LierNumerosArticle(*info, {"NommerGroupe"}, "ANumeroCours", base.XiCours);
    LierNumerosArticle(*info, {"NommerGroupes"}, "AListeCours.Elements", base.XiCours);
    LierNumerosArticle(*info, {"NommerGroupe"}, "AGroupesTraites.Elements", base.XiGroupe);
    LierNumerosArticle(*info, {"NommerGroupe"}, "ANumeroGroupe", base.XiGroupe);
    LierNumerosArticle(*info, {"NommerGroupes"}, "ANumerosGroupe.Elements", base.XiGroupe);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// Joins the class names, then the part names, with hyphens and adds a number until the name is
// free in both programs. Classes 6A and 6B give "6A-6B", then "6A-6B_1" if either program already
// uses the first. When every try is taken it throws ENommageGroupe instead of returning an empty
// name.
QString TServiceHabillageCoursDirect::GenererNomGroupe(const TBaseViVur &ABase,
                                                       std::span<const uint32_t> AClasses,
                                                       std::span<const uint32_t> AParties) {
    QStringList noms;
    for (const uint32_t c : AClasses) noms.append(ABase.XiClasse->GetExistant(c).Nom);
    for (const uint32_t p : AParties) noms.append(ABase.XiPartieDeClasse->GetExistant(p).Nom);
    const QString racine = noms.join(u'-');
    const TXiGroupe &groupes = *ABase.XiGroupe;
    for (int k = 0; k < TentativesNommage; ++k) {
        const QString candidat = k == 0 ? racine : racine + u'_' + QString::number(k);
        if (!candidat.isEmpty() && groupes.GroupeDeNomTav(candidat) == 0 &&
            groupes.GroupeDeNomDorvane(candidat) == 0)
            return candidat;
    }
    throw ENommageGroupe(ChargerChaineRessourceTraduite(UtilitaireVuz_NommageGroupe_RS_Impossible));
}

// Returns a refusal code before any write, or an OK code telling what was done. ANumeroGroupe is
// filled only after the transaction is validated, so it stays 0 on a refusal, in test mode and for
// crngc_OK_DejaTraite.
TypeCodeRefusNommageGroupeCours TServiceHabillageCoursDirect::NommerGroupe(
    uint32_t ANumeroCours, bool AGenerationAutomatique, const QString &ANom,
    const TypeDomaine &ADomaine, bool APourTav, bool APourTest,
    std::span<const uint32_t> AGroupesTraites, uint32_t &ANumeroGroupe) {
    TBaseViVur &base = *BaseViVur();
    ANumeroGroupe = 0;
    if (!base.XiCours->Existe(ANumeroCours)) return crngc_CoursInexistant;
    if (base.XiCours->EstCoursPere(ANumeroCours)) return crngc_CoursPere;
    TXiRelationCoursRessource &rcr = *base.XiRelationCoursRessource;
    const TXiRelationGroupeComposante &composantes = *base.XiRelationGroupeComposante;
    const TXiGroupe &groupes = *base.XiGroupe;
    const TCardinalDynArray classes =
        rcr.RessourcesDuCours(ANumeroCours, G::Classe, ADomaine, false, true);
    const TCardinalDynArray parties =
        rcr.RessourcesDuCours(ANumeroCours, G::PartieDivision, ADomaine, false, true);
    const TCardinalDynArray tenus =
        rcr.RessourcesDuCours(ANumeroCours, G::Groupe, ADomaine, false, true);
    // A single whole class needs no group; one part, or two classes, is enough to go on.
    if (parties.isEmpty() && classes.size() < 2)
        return classes.isEmpty() ? crngc_CoursPasDeRessourceEleve : crngc_CoursPasDeGroupe;
    // Each component must cover every week the course can take within ADomaine. With ADomaine at
    // weeks 1 to 10 and a course possible in 5 to 20, each has to be present over exactly 5 to 10.
    const TypeDomaine potentiel =
        ADomaine * base.XiCours->GetExistant(ANumeroCours).DomainePotentiel;
    TypeDomaine communes = DomainePlein;
    for (const auto &[genre, liste] :
         {std::pair{G::Classe, &classes}, std::pair{G::PartieDivision, &parties}})
        for (const uint32_t r : *liste) {
            const TypeDomaine d = rcr.DomaineDeRessourceDansCours(genre, r, ANumeroCours, ADomaine);
            if (d != potentiel) return crngc_RessourcesNonConstantes;
            // Taken over the full domain, not ADomaine, so the group may be placed beyond the
            // requested weeks: a class present in 5 to 20 and a part in 5 to 15 give 5 to 15.
            communes =
                communes * rcr.DomaineDeRessourceDansCours(genre, r, ANumeroCours, DomainePlein);
        }
    const auto nomDe = [&](uint32_t AGroupe) {
        const TypeGroupe g = groupes.GetExistant(AGroupe);
        return APourTav ? g.NomTav : g.NomDorvane;
    };
    // The vectors are compared position by position, hence the sorting; the course's own lists are
    // used in the order they were read, which must be ascending.
    const auto memesComposantes = [&](uint32_t AGroupe) {
        TCardinalDynArray p = composantes.PartiesDuGroupe(AGroupe),
                          c = composantes.ClassesEntieresDuGroupe(AGroupe);
        std::sort(p.begin(), p.end());
        std::sort(c.begin(), c.end());
        return p == parties && c == classes;
    };
    const auto traite = [&](uint32_t AGroupe) {
        return std::find(AGroupesTraites.begin(), AGroupesTraites.end(), AGroupe) !=
               AGroupesTraites.end();
    };
    uint32_t g = 0;
    QString nom;
    // A test never looks at the typed name, so crngc_GroupeIncompatible can only come from a real
    // run.
    if (!AGenerationAutomatique && !APourTest) {
        nom = ANom;
        g = APourTav ? groupes.GroupeDeNomTav(nom) : groupes.GroupeDeNomDorvane(nom);
        if (g != 0 && !memesComposantes(g)) return crngc_GroupeIncompatible;
    } else {
        g = GroupeDeComposantes(base, classes, parties);
        // A group already handled keeps its name. Otherwise a second course holding the group just
        // named "6A-6B" would find that name taken and rename it "6A-6B_1".
        nom = g != 0 && traite(g) ? nomDe(g) : GenererNomGroupe(base, classes, parties);
    }
    if (APourTest) return tenus.size() == 1 ? crngc_OK_Renommage : crngc_OK_Creation;
    if (nom.isEmpty()) return crngc_Exception;
    TypeCodeRefusNommageGroupeCours code;
    // No group was found by name or components: the course's only group is renamed if its
    // components match, otherwise a new one is made. A group found but not the only one held is
    // simply attached, its name unchanged.
    if (g == 0)
        code = tenus.size() == 1 && memesComposantes(tenus.first()) ? crngc_OK_Renommage
                                                                    : crngc_OK_Creation;
    else if (tenus.size() == 1 && tenus.first() == g)
        code = traite(g) ? crngc_OK_DejaTraite : crngc_OK_Renommage;
    else
        code = crngc_OK_Ajout;
    if (code == crngc_OK_DejaTraite) return code;

    TGardeTransaction transaction(base);
    const TPtr<IServiceGroupe> service = DonnerService<IServiceGroupe>(base);
    if (code == crngc_OK_Renommage) {
        // The held group is read again inside the transaction, and g, possibly 0 until now, takes
        // its number.
        const TCardinalDynArray encore =
            rcr.RessourcesDuCours(ANumeroCours, G::Groupe, ADomaine, false, true);
        if (encore.size() != 1) {
            transaction.Annuler();
            return crngc_Exception;
        }
        g = encore.first();
        if (APourTav)
            service->ModifierNomTav(g, nom);
        else
            service->ModifierNomDorvane(g, nom);
    } else if (code == crngc_OK_Creation) {
        service->Creer(nom, APourTav, false, g);
        const TPtr<IServiceGestionGroupe> gestion = DonnerService<IServiceGestionGroupe>(base);
        for (const auto &[genre, liste] :
             {std::pair{G::Classe, &classes}, std::pair{G::PartieDivision, &parties}})
            for (const uint32_t r : *liste)
                gestion->AjouterUneComposanteAuGroupe(TypeDateEffet::MakeAnnuelAction,
                                                      TypeDateEffet::MakeAnnuel, g, r, genre, false,
                                                      false);
    }
    // The course's group relations give up the common weeks to the group.
    for (const uint32_t n : rcr.RelationsDuCoursDeGenre(ANumeroCours, G::Groupe)) {
        // Applies to the renamed group's relation too, which the new relation below replaces over
        // the common weeks. A relation over weeks 1 to 30 with 5 to 15 in common keeps 1 to 4 and
        // 16 to 30; one left with no week is deleted.
        TypeRelationCoursRessource r = rcr.GetExistant(n);
        r.DomaineRelation = r.DomaineRelation - communes;
        if (r.DomaineRelation.EstVide())
            rcr.Supprimer({n});
        else
            rcr.Modifier(n, r);
    }
    TypeRelationCoursRessource r = rcr.Defaut();
    r.NumeroCours = ANumeroCours;
    r.GenreRessource = G::Groupe;
    r.NumeroRessource = g;
    r.DomaineRelation = communes;
    rcr.Creer(r);
    transaction.Valider();
    ANumeroGroupe = g;
    return code;
}

// Unknown courses are skipped and a parent course is replaced by its children, since naming
// refuses parents. In a real run, courses the probe refuses are left out without their code
// appearing in the result; only a test reports them.
TypeRefusNommageGroupeCours TServiceHabillageCoursDirect::NommerGroupes(
    std::span<const uint32_t> AListeCours, bool AGenerationAutomatique, const QString &ANom,
    const TypeDomaine &ADomaine, bool APourTav, bool APourTest, TCardinalDynArray &ANumerosGroupe) {
    TBaseViVur &base = *BaseViVur();
    ANumerosGroupe.clear();
    TypeRefusNommageGroupeCours resultat;
    TCardinalDynArray cours;
    for (const uint32_t c : AListeCours) {
        if (!base.XiCours->Existe(c)) continue;
        if (base.XiCours->EstCoursPere(c))
            cours.append(base.XiCours->CoursFilsDe(c));
        else
            cours.append(c);
    }
    TCardinalDynArray aRenommer, aCreer;
    try {
        for (const uint32_t c : cours) {
            uint32_t g = 0;
            // Probes with the test flag set, whatever APourTest says, so nothing is written while
            // courses are sorted into the two lists.
            const TypeCodeRefusNommageGroupeCours code =
                NommerGroupe(c, AGenerationAutomatique, ANom, ADomaine, APourTav, true, {}, g);
            if (APourTest) resultat.Inclure(code);
            if (code == crngc_OK_Renommage) aRenommer.append(c);
            if (code == crngc_OK_Creation) aCreer.append(c);
        }
    } catch (const Exception &) {
        return TypeRefusNommageGroupeCours{crngc_Exception};
    }
    if (APourTest) {
        // With several courses to name, the two OK codes give way to crngc_OK_SansSaisie, while
        // the refusals stay: one rename and two creations give that single code.
        if (aRenommer.size() + aCreer.size() > 1 &&
            (resultat.Contient(crngc_OK_Creation) || resultat.Contient(crngc_OK_Renommage))) {
            resultat.Exclure(crngc_OK_Creation);
            resultat.Exclure(crngc_OK_Renommage);
            resultat.Inclure(crngc_OK_SansSaisie);
        }
        return resultat;
    }
    TypeEnsembleCardinal traites;
    TGardeTransaction transaction(base);
    try {
        // Renames go first. With a typed name, a creation run earlier would take it, and a course
        // due to have its own group renamed would be attached to the new group instead.
        for (const TCardinalDynArray *liste : {&aRenommer, &aCreer})
            for (const uint32_t c : *liste) {
                uint32_t g = 0;
                const TCardinalDynArray deja = traites.Items();
                resultat.Inclure(NommerGroupe(c, AGenerationAutomatique, ANom, ADomaine, APourTav,
                                              false, deja, g));
                // 0 means a refusal or a group handled earlier, which is already in the set.
                if (g != 0) traites.Add(g);
            }
    } catch (...) {
        ANumerosGroupe.clear();
        throw;
    }
    transaction.Valider();
    ANumerosGroupe = traites.Items();
    return resultat;
}
