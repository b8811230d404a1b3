// The subject, weighting and study-hall flag of a course over some weeks: a normal course
// gets a substitute for them, a substitute is split so that only those weeks change, and is
// merged back with identical neighbours afterwards.
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/substituts/SeancesSubstitut.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/professeurs/Professeur.h"

#include "core/socle/ChaineRessource.h"

// Changes one attribute of a course row for chosen weeks and leaves its other weeks as they were.
// Each single-course method checks its arguments, opens a transaction, narrows the row to those
// weeks, rewrites it, compacts it and only then validates. The narrowing has to come before the
// write, which covers the whole row. The subject path also accepts a normal or historical course
// and works on a new substitute, while weighting and study hall refuse anything but a substitute.
// The array forms hand each session to the single form through AppliquerSurSeances, which fills
// the lists of results and failures.
TAV_RESSOURCE(ServiceSubstitutCaracteristiques, RS_PermanenceCoursAnnuel,
              "Erreur : impossible de mettre en permanence un cours annuel")

namespace {

// Decides whether the subject change must create a substitute first; a course with another status
// is narrowed and rewritten under its own number.
bool EstCoursAnnuelOuHistorique(TypeStatutCours AStatut) {
    return AStatut == EnseignementNormal || AStatut == EnseignementHistorique;
}

} // namespace

void TServiceSubstitutDirect::RestreindreSubstitutAuDomaine(uint32_t ASubstitut,
                                                            TypeDomaine ADomaine) {
    // The difference holds the weeks to leave alone. For a substitute on weeks 3 to 6 and ADomaine
    // 5 to 9, it is weeks 3 and 4: these are split off, and ASubstitut keeps 5 and 6. When
    // ADomaine covers the whole course the difference is empty and no split is made.
    const TypeDomaine autres = LireCoursExistant(ASubstitut).DomaineCours - ADomaine;
    if (!autres.EstVide()) FractionnerSubstitutNumero(ASubstitut, autres, 0);
}

uint32_t TServiceSubstitutDirect::ModifierMatiereSubstitut(uint32_t ANumeroCours,
                                                           uint32_t ANumeroMatiere,
                                                           uint32_t ANumeroProfesseur,
                                                           TypeDomaine ADomaine) {
    using G = TypeGenreRessource;
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcMatiere, b);
    // The numbers are checked before the transaction opens. Teacher 0 means that none is named, so
    // it skips the check and the subject goes to the course itself.
    b.XiCours->VerifierExistence(ANumeroCours);
    b.XiMatiere->VerifierExistence(ANumeroMatiere);
    if (ANumeroProfesseur != 0) b.XiProfesseur->VerifierExistence(ANumeroProfesseur);

    TGardeTransaction transaction(OuvrirTransaction());
    const TypeCours c = LireCoursExistant(ANumeroCours);
    uint32_t s = ANumeroCours;
    // The row of a normal or historical course is not rewritten: a substitute with the same place
    // and duration is made over ADomaine, and s becomes its number. From here on, use s and not
    // ANumeroCours.
    if (EstCoursAnnuelOuHistorique(c.StatutCours)) {
        s = CreerSubstitutPlace(ANumeroCours, ADomaine, ADomaine, b.XiCours->GetPlace(ANumeroCours),
                                c.Duree, cForcerNon, TypeDomaine(), cRolePourSubstitut, true);
        // Nothing made, nothing changed: the array form lists the session as failed.
        if (s == 0) return 0;
    } else {
        RestreindreSubstitutAuDomaine(s, ADomaine);
    }

    TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
    // Looked up on s, once the substitute exists or has been narrowed, so that the relation
    // changed belongs to the weeks of ADomaine.
    const uint32_t relationProfesseur =
        ANumeroProfesseur != 0
            ? relations.NumeroRelationCoursRessource(s, G::Professeur, ANumeroProfesseur)
            : 0;
    // Rewrites only the subject of the teacher's relation, and does nothing when no relation was
    // found or no teacher was named.
    const auto matiereDuProfesseur = [&](uint32_t AMatiere) {
        if (relationProfesseur == 0) return;
        TypeRelationCoursRessource r = relations.GetExistant(relationProfesseur);
        r.NumeroMatiere = AMatiere;
        DoModifierRelationCoursRessource(relationProfesseur, r);
    };
    // Co-taught: the subject is the named teacher's alone.
    if (ANumeroProfesseur != 0 &&
        relations.RelationsDuCoursDeGenres(s, TypeGenresRessource{G::Professeur}, ADomaine)
                .size() >= 2) {
        matiereDuProfesseur(ANumeroMatiere);
    } else {
        // Read again instead of reusing c, which was taken before the creation or the split:
        // writing c back would bring in the annual course's fields or the weeks just split off.
        TypeCours substitut = LireCoursExistant(s);
        substitut.NumeroMatiere = ANumeroMatiere;
        DoModifierCours(s, substitut);
        // The teacher's relation then carries no subject of its own.
        matiereDuProfesseur(b.XiMatiere->NumeroMatiereVide());
    }
    // Compaction comes after the writes, since neighbours can only be compared once the new
    // subject is in place, and before validation, so that both stand or fall together.
    CompacterSubstitut(s);
    transaction.Valider();
    return s;
}

TPtr<IResultat> TServiceSubstitutDirect::ModifierMatiereSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, uint32_t ANumeroMatiere,
    uint32_t ANumeroProfesseur, TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    const auto operation =
        TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcMatiere, *BaseViVur());
    const TEtapeSeance etape = [&](const TypeCardinalDomaine &ASeance, uint32_t &ACours) {
        // ACours receives the number the subject was written to, which for a normal course is the
        // new substitute and not the number given in the session.
        ACours = ModifierMatiereSubstitut(ASeance.Numero, ANumeroMatiere, ANumeroProfesseur,
                                          ASeance.Domaine);
        return ACours != 0;
    };
    return AppliquerSurSeances(*this, ACoursEtDomaines, etape, {true, true},
                               ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption);
}

void TServiceSubstitutDirect::ModifierPonderationSubstitut(uint32_t ASubstitut,
                                                           uint32_t APonderation,
                                                           TypeDomaine ADomaine) {
    TBaseViVur &b = *BaseViVur();
    b.XiCours->VerifierExistence(ASubstitut);
    // Unlike the subject change, this one creates no substitute: a normal course is refused before
    // the transaction opens, as is an unknown weighting.
    if (b.XiCours->GetExistant(ASubstitut).StatutCours != EnseignementRemplacement ||
        !b.XiPonderation->Existe(APonderation))
        throw EArgumentInvalide(QString());
    TGardeTransaction transaction(OuvrirTransaction());
    RestreindreSubstitutAuDomaine(ASubstitut, ADomaine);
    // Read after the narrowing, so that the row written back carries the reduced weeks.
    TypeCours c = LireCoursExistant(ASubstitut);
    c.NumeroPonderation = APonderation;
    DoModifierCours(ASubstitut, c);
    CompacterSubstitut(ASubstitut);
    transaction.Valider();
}

TPtr<IResultat> TServiceSubstitutDirect::ModifierPonderationSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, uint32_t ANumeroPonderation,
    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    // Set once for the whole array, because the single form sets no operation of its own.
    const auto operation =
        TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcPonderation, *BaseViVur());
    // The substitute keeps its number: every session that does not raise comes back as it was.
    const TEtapeSeance etape = [&](const TypeCardinalDomaine &ASeance, uint32_t &) {
        ModifierPonderationSubstitut(ASeance.Numero, ANumeroPonderation, ASeance.Domaine);
        return true;
    };
    return AppliquerSurSeances(*this, ACoursEtDomaines, etape, {true, true},
                               ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption);
}

// ADomaineAAjouter is the new value of the flag over ADomaine: true turns those weeks into a study
// hall, false turns them back. For a substitute on weeks 1 to 4 called with week 2 and true, only
// week 2 becomes a study hall.
void TServiceSubstitutDirect::PermanenceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine ADomaine,
                                                  bool ADomaineAAjouter) {
    TBaseViVur &b = *BaseViVur();
    const auto operation =
        TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcPermanence, b);
    b.XiCours->VerifierExistence(ANumeroSubstitut);
    if (b.XiCours->GetExistant(ANumeroSubstitut).StatutCours != EnseignementRemplacement)
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(
            ServiceSubstitutCaracteristiques_RS_PermanenceCoursAnnuel));
    TGardeTransaction transaction(OuvrirTransaction());
    // Narrowing comes before the precisions are looked up, so the search runs on a course already
    // reduced to the weeks that change.
    RestreindreSubstitutAuDomaine(ANumeroSubstitut, ADomaine);
    // The rights precisions of a course do not carry over to a study hall.
    const TCardinalDynArray precisions = b.XiPrecisionDroit->PrecisionsDuCours(ANumeroSubstitut);
    if (!precisions.isEmpty())
        DonnerService<IServicePrecisionDroit>(b)->SupprimerTableau(precisions, OOT_AnnulerSiErreur);
    // Read after the split and the removal, so that the write starts from the current row and
    // changes nothing but the flag.
    TypeCours c = LireCoursExistant(ANumeroSubstitut);
    c.EstPermanence = ADomaineAAjouter;
    DoModifierCours(ANumeroSubstitut, c);
    CompacterSubstitut(ANumeroSubstitut);
    transaction.Valider();
}

TPtr<IResultat> TServiceSubstitutDirect::PermanenceSubstitutSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, bool ADomaineAAjouter,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    // The number parameter is left unnamed because the change stays on the substitute given. The
    // operation is set by PermanenceSubstitut at each session.
    const TEtapeSeance etape = [&](const TypeCardinalDomaine &ASeance, uint32_t &) {
        PermanenceSubstitut(ASeance.Numero, ASeance.Domaine, ADomaineAAjouter);
        return true;
    };
    // AppliquerSurSeances needs a result list, but this one stays local: the caller gets back only
    // the sessions that failed.
    TypeCardinalDomaineDynArray resultat;
    return AppliquerSurSeances(*this, ACoursEtDomaines, etape, {false, true}, resultat,
                               ACoursEtDomainesEnEchec, AOption);
}
