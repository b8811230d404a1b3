/*
 * Declares the reference fields to verify for a group of tables on school reports, skills, class
 * councils and meetings, and adds checks on the content of convocations and meeting
 * availabilities. Most tables need only their list of fields, given to a macro. The two with
 * content checks put that list in a _Base class, and their own AjouterVerificateurs calls it
 * before registering the extra checks. Those checks share one pattern: clear the error, fetch the
 * record by number, and generate an error only if the record exists and breaks the rule.
 */
#include "verify/conseils/VerificateursBulletinsConseils.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/conseils/ConvocationConseil.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateursBulletinsConseils, RS_GenreConvoque,
              "GenreConvoque incorrect pour le ConvocationConseil numéro ")
TAV_RESSOURCE(VerificateursBulletinsConseils, RS_PresidentEtAutre,
              "Un personnel a ete ajoute dans le conseil en tant que president et en tant que "
              "autrepersonnel")
TAV_RESSOURCE(VerificateursBulletinsConseils, RS_GenreElement,
              "GenreElement incorrect pour la DisponibilitéRencontre numéro ")

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurAffectationBulletinCompetence,
                                  TAV_SUPPR("NumeroBulletinCompetence"),
                                  TAV_SUPPR("NumeroRelationPalierPilierDeCompetence"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurAppreciation, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroClasse"), TAV_SUPPR("NumeroService"),
                                  TAV_SUPPR("NumeroPeriodeNotation"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurAppreciationAnnuelle, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroMetaMatiere"), TAV_SUPPR("NumeroNiveau"),
                                  TAV_SUPPR("NumeroService"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurAppreciationBulletinCompetence,
                                  TAV_SUPPR("NumeroEleve"), TAV_SUPPR("NumeroClasse"),
                                  TAV_SUPPR("NumeroPeriodeNotation"),
                                  TAV_SUPPR("NumeroPilierDeCompetence"), TAV_SUPPR("NumeroService"),
                                  TAV_SUPPR("NumeroMatiere"),
                                  TAV_SUPPR("NumeroElementPilierDeCompetence"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurAppreciationGenerique,
                                  TAV_SUPPR("NumeroFamilleGenerique"),
                                  TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurChapitreEltPgm, TAV_SUPPR("NumeroMetaMatiere"),
                                  TAV_SUPPR("NumeroPalier"), TAV_SUPPR("NumeroProprietaire"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurCompetence,
                                  TAV_SUPPR("NumeroElementPilierDeCompetence"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurConseilDeClasse, TAV_SUPPR("NumeroSession"),
                                  TAV_SUPPR("NumeroCours"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurCoupleCompatibiliteEleve, TAV_SUPPR("NumeroEleve1"),
                                  TAV_SUPPR("NumeroEleve2"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurCreditAnnuel, TAV_SUPPR("NumeroEleve"),
                                  TAV_ZERO("NumeroMention"))

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurConvocationConseil, TAV_SUPPR("NumeroConseil"),
                                       TAV_SUPPR("NumeroConvoque"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurConvocationConseil)
void TVerificateurConvocationConseil::AjouterVerificateurs() {
    // The explicit call to the base keeps the two reference declarations above; an override
    // without it would register the content checks alone.
    TVerificateurConvocationConseil_Base::AjouterVerificateurs();
    // The two checks complement each other: the first rejects a kind outside the accepted range,
    // the second looks only at records of one accepted kind and compares them with the rest of the
    // council.
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurGenreParticipantDeConvocationConseil>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurConvocationDePersonnell>());
}

// Tests the kind alone, without looking at who is summoned or to which council.
void TVerificateurGenreParticipantDeConvocationConseil::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    // The pointer belongs to the caller and may hold an earlier error. Clearing it first makes a
    // null result mean that this record passed.
    AErreur = nullptr;
    const TypeConvocationConseil *c = BaseViVur()->XiConvocationConseil->Get(ANumero);
    // GCC_AutrePersonnel is the upper bound and is itself accepted. A kind declared after it would
    // be reported here until the bound is moved. As the comparison uses unsigned bytes, a damaged
    // value such as 255 lands above the bound.
    if (c && uint8_t(c->GenreConvoque) > uint8_t(GCC_AutrePersonnel))
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursBulletinsConseils_RS_GenreConvoque) +
                QString::number(ANumero),
            ANumero);
}

// Finds a person summoned twice to one council, as president and as other staff. The error falls
// on the other-staff record only: if person 12 has convocation 40 as president of council 5 and
// convocation 41 as other staff there, testing 41 gives an error and testing 40 gives none.
// Reporting just one of the pair keeps the president's convocation out of the correction.
void TVerificateurConvocationDePersonnell::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiConvocationConseil &table = *BaseViVur()->XiConvocationConseil;
    const TypeConvocationConseil *c = table.Get(ANumero);
    // The null test must come first, as the later conditions read the record. The lookup uses both
    // the person and the council, so presiding over another council is no conflict; a result of 0
    // means that no such convocation was found.
    if (c && c->GenreConvoque == GCC_AutrePersonnel &&
        table.ConvocationDe(GCC_President, c->NumeroConvoque, c->NumeroConseil) != 0)
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursBulletinsConseils_RS_PresidentEtAutre) +
                QString::number(ANumero),
            ANumero);
}

// The _BASE form leaves room for the class to write its own AjouterVerificateurs, as it does just
// below. The tables declared with the plain form have no such body here.
TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurDisponibiliteRencontre,
                                       TAV_SUPPR("NumeroSessionRencontre"),
                                       TAV_SUPPR("NumeroElement"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurDisponibiliteRencontre)
void TVerificateurDisponibiliteRencontre::AjouterVerificateurs() {
    // The references to the session and to the element are registered by this call, so it has to
    // stay when checks are added.
    TVerificateurDisponibiliteRencontre_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurGenreElementDeDisponibiliteRencontre>());
}

// An availability refers to its element by number and by kind, so a number alone does not settle
// what it points to. This check covers the kind; the number is covered by the declared references.
void TVerificateurGenreElementDeDisponibiliteRencontre::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Get may return null for a number without a record, and the test below then reports nothing.
    const TypeDisponibiliteRencontre *d = BaseViVur()->XiDisponibiliteRencontre->Get(ANumero);
    // GR_Rencontre is the last kind accepted, and the bound has to follow if the enumeration grows
    // past it.
    if (d && uint8_t(d->GenreElement) > uint8_t(GR_Rencontre))
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateursBulletinsConseils_RS_GenreElement) +
                                     QString::number(ANumero),
                                 ANumero);
}
