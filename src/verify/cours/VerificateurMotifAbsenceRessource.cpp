/*
 * Tests the absence reasons: the statuses they hold per resource kind and the course label they
 * refer to. The first two checks repair the record in place through CorrigerArticle, while the
 * third leads to its deletion. The statuses are completed before their values are checked, so a
 * bad class status copied to the parts and groups is still met by the last check. That last check
 * can also be run by itself through the static method.
 */
#include "verify/cours/VerificateurMotifAbsenceRessource.h"

#include "school/base/BaseViVur.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/MotifAbsenceRessource.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(VerificateurMotifAbsenceRessource, RS_StatutManquant,
              "StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro ")
TAV_RESSOURCE(VerificateurMotifAbsenceRessource, RS_Etiquette,
              "Etiquette non permise pour motif d'absence de ressource numéro ")
TAV_RESSOURCE(VerificateurMotifAbsenceRessource, RS_StatutInvalide,
              "Statut motif %s invalide pourpour motif d'absence de ressource numéro %d")

namespace {

using G = TypeGenreRessource;

// StatutMotif is indexed by the resource kind. The result is a reference into the record, so
// assigning to it changes the reason itself.
TypeStatutMotif &Statut(TypeMotifAbsenceRessource &AMotif, G AGenre) {
    return AMotif.StatutMotif[int(AGenre)];
}

// The permitted origins are those of the courses not held, plus the user's own. The set is built
// at compile time on a copy, which leaves OriginesCoursNonAssures as it is.
constexpr TypeOriginesCreationEtiquetteCours KEtiquettesPermises = [] {
    TypeOriginesCreationEtiquetteCours r = OriginesCoursNonAssures;
    r.Inclure(OCEC_Utilisateur);
    return r;
}();

} // namespace

// The validity check calls this for whichever index holds a bad status, so a kind without a name
// here must still give a text for the message.
QString NomGenreRessourceVerifie(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case G::Professeur: return QStringLiteral("Professeur");
    case G::Groupe: return QStringLiteral("Groupe");
    case G::Classe: return QStringLiteral("Classe");
    case G::PartieDivision: return QStringLiteral("Partie");
    case G::Salle: return QStringLiteral("Salle");
    case G::Materiel: return QStringLiteral("Matériel");
    default: return QStringLiteral("???");
    }
}

void TVerificateurMotifAbsenceRessource_Base::AjouterVerificateurs() {
    // A lost label deletes the reason, whereas a label that exists but is not permitted is only
    // cleared by the check further down.
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroEtiquette")));
}

void TVerificateurMotifAbsenceRessource::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurMotifAbsenceRessource::AjouterVerificateurs() {
    TVerificateurMotifAbsenceRessource_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             // The order matters: the first check may copy the class status into other kinds, and
             // the last one then examines the values that result.
             NouvelleVerificationArticle<TVerificateurStatutMotifDeMotifAbsence>(),
             NouvelleVerificationArticle<TVerificateurEtiquetteDeMotifAuturisee>(),
             NouvelleVerificationArticle<TVerificateurValiditeStatutMotifDeMotifAbsence>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurMotifAbsenceRessource::VerifierValiditeStatutMotifDeMotifAbsence(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurMotifAbsenceRessource>(
        &ABase, ABase.XiMotifAbsenceRessource,
        {TPtr<TVerificationUnitaire>(
            Creer<TVerificateurValiditeStatutMotifDeMotifAbsence>().get())},
        AResultat);
}

void TVerificateurStatutMotifDeMotifAbsence::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeMotifAbsenceRessource *m = BaseViVur()->XiMotifAbsenceRessource->Get(ANumero);
    if (!m) return;
    const auto statut = [m](G AGenre) { return m->StatutMotif[int(AGenre)]; };
    // Only a missing status is a fault. With a class status set, the reason fails if the part or
    // the group has smAucun; one that is set but differs from the class passes. A reason without a
    // class status is not examined further.
    if (statut(G::Classe) != smAucun &&
        (statut(G::PartieDivision) == smAucun || statut(G::Groupe) == smAucun))
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateurMotifAbsenceRessource_RS_StatutManquant) +
                QString::number(ANumero),
            ANumero);
}

void TVerificateurStatutMotifDeMotifAbsence::CorrigerArticle(void *ARecord) {
    auto &m = *static_cast<TypeMotifAbsenceRessource *>(ARecord);
    // The assignment runs from right to left: the class status goes to the group, then to the
    // part. Both are overwritten even when only one was missing, so a differing status on the
    // other is lost.
    Statut(m, G::PartieDivision) = Statut(m, G::Groupe) = Statut(m, G::Classe);
}

void TVerificateurEtiquetteDeMotifAuturisee::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeMotifAbsenceRessource *m = base.XiMotifAbsenceRessource->Get(ANumero);
    // A missing reason and a label that cannot be read both give a null pointer here, and neither
    // is reported by this check.
    const TypeEtiquetteCours *e = m ? base.XiEtiquetteCours->Get(m->NumeroEtiquette) : nullptr;
    if (e && !KEtiquettesPermises.Contient(e->OrigineCreation))
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateurMotifAbsenceRessource_RS_Etiquette) +
                                     QString::number(ANumero),
                                 ANumero);
}

void TVerificateurEtiquetteDeMotifAuturisee::CorrigerArticle(void *ARecord) {
    // The reason is kept with its statuses and loses only its label.
    static_cast<TypeMotifAbsenceRessource *>(ARecord)->NumeroEtiquette = 0;
}

void TVerificateurValiditeStatutMotifDeMotifAbsence::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeMotifAbsenceRessource *m = BaseViVur()->XiMotifAbsenceRessource->Get(ANumero);
    if (!m) return;
    // The record may hold a byte that matches no enumerator, so the comparison is made on the raw
    // value. As the bytes are unsigned, one upper bound is enough: a stored 0xFF counts as 255,
    // not as -1. smAbsEleve is the highest value accepted.
    for (int g = 0; g < NombreGenresRessource; ++g)
        if (uint8_t(m->StatutMotif[g]) > uint8_t(smAbsEleve)) {
            GenerationErreurStandard(
                AErreur,
                Format(TexteVerificateur(VerificateurMotifAbsenceRessource_RS_StatutInvalide),
                       NomGenreRessourceVerifie(G(g)), int64_t(ANumero)),
                ANumero);
            // One bad status is enough to condemn the reason, so the message names the first kind
            // at fault and the others are not looked at.
            return;
        }
}
