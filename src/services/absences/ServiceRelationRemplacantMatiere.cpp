/*
 * Keeps the links between a teacher and the subjects that teacher can replace in, one relation row
 * for each link. Three operations fill them for one teacher: from all the subjects, from those the
 * teacher teaches, or from a given list. The second clears the old links, gathers a set of
 * subjects and hands it to the third. They finish with MarquerRemplacantPotentiel inside their
 * transaction, so links and flag are kept or dropped together. The forms for several teachers pass
 * the single-teacher methods to ParcourirTableau through PourChaqueProfesseur.
 */
#include "services/absences/ServiceRelationRemplacantMatiere.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "verify/contrats/ServiceProfesseur.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationProfMatiere.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationRemplacantMatiere.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationRemplacantMatiere::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRelationRemplacantMatiere>();
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    lier({"Creer"}, "ANumeroRemplacant", base.XiProfesseur);
    lier({"Creer"}, "ANumeroMatiere", base.XiMatiere);
    lier({"Creer"}, "ANumeroCree", base.XiRelationRemplacantMatiere);
    lier({"Supprimer"}, "ANumeroRelationRemplacantMatiere", base.XiRelationRemplacantMatiere);
    lier({"SupprimerTableau"}, "ATableauRelationsRemplacantMatiere.Elements",
         base.XiRelationRemplacantMatiere);
    lier({"AffecterToutesLesMatieresAuProfesseur", "AffecterLesMatieresEnseigneesAuProfesseur",
          "AffecterMatieresAuProfesseur"},
         "ANumeroProfesseur", base.XiProfesseur);
    // The same table as just above, but bound through the elements because these methods take
    // several teachers.
    lier({"AffecterToutesLesMatieresAuxProfesseurs", "AffecterLesMatieresEnseigneesAuxProfesseurs",
          "AffecterMatieresAuxProfesseurs"},
         "ANumerosProfesseurs.Elements", base.XiProfesseur);
    lier({"AffecterMatieresAuProfesseur", "AffecterMatieresAuxProfesseurs"},
         "ANumerosMatieres.Elements", base.XiMatiere);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationRemplacantMatiere::Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere,
                                              uint32_t &ANumeroCree) {
    TXiRelationRemplacantMatiere &table = *BaseViVur()->XiRelationRemplacantMatiere;
    // The default row fills the fields other than the two numbers. No search for an existing link
    // is made here, so callers that must avoid a second one have to look for it first.
    TypeRelationRemplacantMatiere r = table.Defaut();
    r.NumeroRemplacant = ANumeroRemplacant;
    r.NumeroMatiere = ANumeroMatiere;
    ANumeroCree = table.Creer(r);
}

void TServiceRelationRemplacantMatiere::Supprimer(uint32_t ANumeroRelationRemplacantMatiere) {
    TXiRelationRemplacantMatiere &table = *BaseViVur()->XiRelationRemplacantMatiere;
    // Run before the deletion, and so also for the lines coming from SupprimerTableau.
    table.VerifierExistence(ANumeroRelationRemplacantMatiere, false);
    table.Supprimer({ANumeroRelationRemplacantMatiere});
}

TPtr<IResultat> TServiceRelationRemplacantMatiere::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsRemplacantMatiere,
    TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ALigne) { Supprimer(ALigne); }, ATableauRelationsRemplacantMatiere, AOption,
        CreerResultatOperationTableau<TResultatBaseSuppressionTableauPartielle>(false),
        BaseViVur()->XiRelationRemplacantMatiere, false);
}

void TServiceRelationRemplacantMatiere::MarquerRemplacantPotentiel(uint32_t ANumeroProfesseur) {
    TBaseViVur &b = *BaseViVur();
    // The teacher service is called just when the flag is still off, so a teacher already marked
    // causes no needless write.
    if (!b.XiProfesseur->GetExistant(ANumeroProfesseur).RemplacantPotentiel)
        DonnerService<IServiceProfesseur>(b)->ModifierRemplacantPotentiel(ANumeroProfesseur, true);
}

TPtr<IResultat> TServiceRelationRemplacantMatiere::PourChaqueProfesseur(
    std::span<const uint32_t> ANumerosProfesseurs, TypeOptionOperationTableau AOption,
    const std::function<void(uint32_t)> &AElement) {
    // The teachers' table and a partial-modification result are the same for the three callers;
    // what differs is AElement, which in each of them opens its own transaction for the teacher.
    return ParcourirTableau(
        AElement, ANumerosProfesseurs, AOption,
        CreerResultatOperationTableau<TResultatBaseModificationTableauPartielle>(false),
        BaseViVur()->XiProfesseur, false);
}

void TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuProfesseur(
    uint32_t ANumeroProfesseur) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction());
    const uint32_t vide = b.XiMatiere->NumeroMatiereVide();
    for (const uint32_t matiere : b.XiMatiere->TousLesNumeros()) {
        // NumeroRelation gives 0 when the pair has no link yet. A teacher already linked to
        // subject 4, with subjects 4, 5 and 6 in the base and 6 the empty one, gets a single new
        // link, to 5.
        if (matiere == vide ||
            b.XiRelationRemplacantMatiere->NumeroRelation(ANumeroProfesseur, matiere) != 0)
            continue;
        uint32_t cree = 0;
        Creer(ANumeroProfesseur, matiere, cree);
    }
    // Called after the loop whatever it created, so a teacher who already had all the links is
    // marked as well.
    MarquerRemplacantPotentiel(ANumeroProfesseur);
    garde.Valider();
}

TPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuxProfesseurs(
    std::span<const uint32_t> ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
    return PourChaqueProfesseur(ANumerosProfesseurs, AOption, [&](uint32_t AProfesseur) {
        AffecterToutesLesMatieresAuProfesseur(AProfesseur);
    });
}

void TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuProfesseur(
    uint32_t ANumeroProfesseur, bool AAvecMatieresEnseignables) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction());
    // The old links go first because AffecterMatieresAuProfesseur, called at the end, does not
    // look for existing ones: a subject kept from before would otherwise be linked twice.
    SupprimerTableau(b.XiRelationRemplacantMatiere->RelationsDeRemplacant(ANumeroProfesseur),
                     OOT_AnnulerSiErreur);
    const uint32_t vide = b.XiMatiere->NumeroMatiereVide();
    // Two values mean no subject: the number 0 and the base's own empty subject.
    const auto estVide = [&](uint32_t AMatiere) { return AMatiere == 0 || AMatiere == vide; };
    // A set, because the same subject often comes back from several courses and from the teachable
    // ones, and must give one link.
    TypeEnsembleCardinal matieres;
    for (const uint32_t n : b.XiRelationCoursRessource->RelationsDeRessource(
             ANumeroProfesseur, TypeGenreRessource::Professeur)) {
        const TypeRelationCoursRessource &r = b.XiRelationCoursRessource->GetExistant(n);
        const TypeStatutCours statut = b.XiCours->GetStatutCours(r.NumeroCours);
        // Courses of other statuses do not count as taught.
        if (statut != EnseignementNormal && statut != EnseignementHistorique) continue;
        // The subject on the teacher's relation wins over the course's. With relation subjects 0
        // and 12 on two courses whose own subject is 12, both yield 12 and the set holds it once.
        const uint32_t matiere =
            estVide(r.NumeroMatiere) ? b.XiCours->GetNumeroMatiere(r.NumeroCours) : r.NumeroMatiere;
        // The course's own subject may be the empty one too: it is never linked.
        if (!estVide(matiere)) matieres.Add(matiere);
    }
    if (AAvecMatieresEnseignables)
        for (const uint32_t m : b.XiRelationProfMatiere->MatieresDuProfesseur(ANumeroProfesseur))
            if (!estVide(m)) matieres.Add(m);
    // A named list, so that the span passed on the next line refers to storage that lives through
    // the call.
    const TCardinalDynArray liste = matieres.GetItems();
    AffecterMatieresAuProfesseur(liste, ANumeroProfesseur);
    garde.Valider();
}

TPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuxProfesseurs(
    std::span<const uint32_t> ANumerosProfesseurs, bool AAvecMatieresEnseignables,
    TypeOptionOperationTableau AOption) {
    return PourChaqueProfesseur(ANumerosProfesseurs, AOption, [&](uint32_t AProfesseur) {
        AffecterLesMatieresEnseigneesAuProfesseur(AProfesseur, AAvecMatieresEnseignables);
    });
}

void TServiceRelationRemplacantMatiere::AffecterMatieresAuProfesseur(
    std::span<const uint32_t> ANumerosMatieres, uint32_t ANumeroProfesseur) {
    TGardeTransaction garde(OuvrirTransaction());
    // Numbers go to Creer as received and in their order: a subject given twice leads to two
    // calls.
    for (const uint32_t matiere : ANumerosMatieres) {
        uint32_t cree = 0;
        Creer(ANumeroProfesseur, matiere, cree);
    }
    MarquerRemplacantPotentiel(ANumeroProfesseur);
    garde.Valider();
}

TPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterMatieresAuxProfesseurs(
    std::span<const uint32_t> ANumerosMatieres, std::span<const uint32_t> ANumerosProfesseurs,
    TypeOptionOperationTableau AOption) {
    // The whole subject list is used again for each teacher, so 3 subjects and 2 teachers mean 6
    // calls of Creer if none fails.
    return PourChaqueProfesseur(ANumerosProfesseurs, AOption, [&](uint32_t AProfesseur) {
        AffecterMatieresAuProfesseur(ANumerosMatieres, AProfesseur);
    });
}
