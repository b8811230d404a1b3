/*
 * Declares the corrections for incidents, observations, internships, families and outside people.
 * Most tables are plain field lists, while those with a lost author or login add dedicated
 * correctors between their lists. Authors are replaced through a function typed on the record, and
 * logins through a service looked up by name at the moment of correction. The family table goes
 * further and adds a check of the record itself, which reports a family with no kind.
 */
#include "verify/viescolaire/VerificateursVieScolaireExterieurs.h"

#include "verify/contrats/ServicesPersonnesExterieuresVerifiees.h"
#include "verify/tables/CorrecteurAuteurPerdu.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/familles/Famille.h"
#include "school/professeurs/ParcoursEducatif.h"
#include "school/requetes/RequetesPersonnel.h"
#include "school/stages/OffreDeStage.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/ObservationIndividuEleve.h"

#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

// Texts in pairs, correction made then correction impossible, except the last two.
// RS_ModificationImpossible has no partner because the educational path takes its success text
// from TexteModificationEffectuee, and RS_GenreFamille is the start of a sentence that the
// family's number completes, hence its final space.
TAV_RESSOURCE(VerificateursVieScolaireExterieurs, RS_IncidentEffectuee,
              "Modification article Incident effectuée")
TAV_RESSOURCE(VerificateursVieScolaireExterieurs, RS_IncidentImpossible,
              "Modification article Incident impossible")
TAV_RESSOURCE(VerificateursVieScolaireExterieurs, RS_ObservationEffectuee,
              "Modification article ObservationIndividuEleve effectuée")
TAV_RESSOURCE(VerificateursVieScolaireExterieurs, RS_ObservationImpossible,
              "Modification article ObservationIndividuEleve impossible")
TAV_RESSOURCE(VerificateursVieScolaireExterieurs, RS_OffreEffectuee,
              "Modification article OffreDeStage effectuée")
TAV_RESSOURCE(VerificateursVieScolaireExterieurs, RS_OffreImpossible,
              "Modification article OffreDeStage impossible")
TAV_RESSOURCE(VerificateursVieScolaireExterieurs, RS_ModificationImpossible,
              "Modification article impossible")
TAV_RESSOURCE(VerificateursVieScolaireExterieurs, RS_GenreFamille,
              "GenreFamille incorrect pour la Famille numéro ")

void TVerificateurIncident_Base::AjouterVerificateurs() {
    // The declaration is split in two lists so that the reporter's corrector stands between the
    // place and the two individuals.
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroLieuDossier")});
    // The connected user's staff member, read at the correction.
    DeclarerCorrecteurReference(Creer<TCorrecteurAuteurPerdu>(
        QStringLiteral("NumeroRapporteur"),
        TCorrecteurAuteurPerdu::Sur<TypeIncident>([](TBaseXi &ABase, TypeIncident &AIncident) {
            // The kind is written with the number because the new number is that of a staff
            // member: left with another kind, the incident would pair a staff number with the
            // wrong sort of person.
            AIncident.GenreRapporteur = GIA_Personnel;
            // The function receives a plain TBaseXi, and the static_cast checks nothing at run
            // time, so this verifier must only run on a TBaseViVur.
            AIncident.NumeroRapporteur =
                static_cast<TBaseViVur &>(ABase).RequetesPersonnel->PersonnelConnecte();
        }),
        TexteVerificateur(VerificateursVieScolaireExterieurs_RS_IncidentEffectuee),
        TexteVerificateur(VerificateursVieScolaireExterieurs_RS_IncidentImpossible)));
    // These two individuals are TAV_ZERO, with no replacement such as the reporter gets.
    DeclarerCorrecteursReferences(*this,
                                  {TAV_ZERO("NumeroIndividuVU"), TAV_ZERO("NumeroIndividuRA")});
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurIncident)

void TVerificateurObservationIndividuEleve_Base::AjouterVerificateurs() {
    // Three steps keep the order observation, author, then pupil and punishment.
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroObservation")});
    DeclarerCorrecteurReference(CorrecteurAuteurAdministratif<TypeObservationIndividuEleve>(
        TexteVerificateur(VerificateursVieScolaireExterieurs_RS_ObservationEffectuee),
        TexteVerificateur(VerificateursVieScolaireExterieurs_RS_ObservationImpossible)));
    // The pupil is TAV_SUPPR like the observation, but the punishment is TAV_ZERO.
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroEleve"), TAV_ZERO("NumeroPunition")});
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurObservationIndividuEleve)

void TVerificateurParcoursEducatif_Base::AjouterVerificateurs() {
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroRessource")});
    // Unlike the other author correctors of this unit, this one uses the shared success text and
    // the general text for the impossible case, neither of which names the table.
    DeclarerCorrecteurReference(CorrecteurAuteurAdministratif<TypeParcoursEducatif>(
        TexteModificationEffectuee(),
        TexteVerificateur(VerificateursVieScolaireExterieurs_RS_ModificationImpossible)));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurParcoursEducatif)

void TVerificateurOffreDeStage_Base::AjouterVerificateurs() {
    // The company, the internship type and the subject are all TAV_SUPPR: none of the three is
    // given a zero or a substitute, unlike the author declared after them.
    DeclarerCorrecteursReferences(*this,
                                  {TAV_SUPPR("NumeroEntreprise"), TAV_SUPPR("NumeroTypeDeStage"),
                                   TAV_SUPPR("NumeroSujetDeStage")});
    DeclarerCorrecteurReference(CorrecteurAuteurAdministratif<TypeOffreDeStage>(
        TexteVerificateur(VerificateursVieScolaireExterieurs_RS_OffreEffectuee),
        TexteVerificateur(VerificateursVieScolaireExterieurs_RS_OffreImpossible)));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurOffreDeStage)

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurDossier, TAV_SUPPR("NumeroEleve"),
                                  TAV_ZERO("NumeroPersonnel"), TAV_ZERO("NumeroProfesseur"),
                                  TAV_ZERO("NumeroLieuDossier"), TAV_ZERO("NumeroVictime"),
                                  TAV_ZERO("NumeroTemoin"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurElementDossier, TAV_SUPPR("NumeroDossier"),
                                  TAV_SUPPR("NumeroElement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurObjetDossier,
                                  TAV_ZERO("NumeroSousCategorieObjetDossier"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurPassageInfirmerie, TAV_SUPPR("NumeroEleve"),
                                  TAV_ZERO("NumeroAccompagnateur"),
                                  TAV_ZERO("NumeroTypeIntervention"),
                                  TAV_ZERO("NumeroIssueIntervention"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurMotifAbsenceEleve, TAV_ZERO("NumeroLettreType"),
                                  TAV_ZERO("NumeroSMSType"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurMotifRetard, TAV_ZERO("NumeroLettreType"),
                                  TAV_ZERO("NumeroSMSType"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurNaturePunition, TAV_ZERO("NumeroLettreType"),
                                  TAV_ZERO("NumeroSMSType"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurNatureSanction, TAV_ZERO("NumeroLettreType"),
                                  TAV_ZERO("NumeroSMSType"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurOrientationEleve, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroOrientation"), TAV_ZERO("NumeroSpecialite"),
                                  TAV_ZERO("NumeroEtablissement"), TAV_ZERO("NumeroOption"),
                                  TAV_ZERO("NumeroZone"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurFamilleGenerique, TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurEntreprise, TAV_ZERO("NumeroCoordonnees"),
                                  TAV_ZERO("NumeroDomaineProfessionnel"),
                                  TAV_ZERO("NumeroCompagnieAssurance"))
void TVerificateurMaitreDeStage_Base::AjouterVerificateurs() {
    // One corrector object per field, each built with its own field name. The names are
    // zero-terminated char16_t literals, which fromUtf16 needs when it is given no length, and it
    // copies them into the QString.
    for (const char16_t *champ : {u"NumeroAuthentifiant", u"NumeroAuthentifiantENT"})
        DeclarerCorrecteurReference(
            Creer<TCorrecteurAuthentifiantDeMaitreDeStage>(QString::fromUtf16(champ)));
    // The CAS login is outside the loop above: it is TAV_ZERO and gets no new initial login. The
    // company is the only TAV_SUPPR of this list.
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroAuthentifiantCAS"),
                                          TAV_ZERO("NumeroCivilite"), TAV_ZERO("NumeroCoordonnees"),
                                          TAV_ZERO("NumeroFonctionEntreprise"),
                                          TAV_SUPPR("NumeroEntreprise")});
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurMaitreDeStage)

bool TCorrecteurAuthentifiantDeMaitreDeStage::Affecter(uint32_t ANumero,
                                                       TypeGenreAuthentifiant AGenre,
                                                       TPtr<IErreur> &AAbsent) {
    // The interface type and the name string must designate the same service, and the compiler
    // does not compare them. AAbsent is passed on to the lookup and is not written here.
    const TPtr<IServiceMaitreDeStageVerifie> service =
        ServiceDeCorrection<IServiceMaitreDeStageVerifie>(
            *BaseXi(), QStringLiteral("IServiceMaitreDeStageVerifie"), AAbsent);
    // The kind is passed through unchanged, so this one method serves both login fields.
    if (service) service->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
    // True means that the service was found and called; it says nothing of what the call achieved.
    return bool(service);
}
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurFraisStage, TAV_SUPPR("NumeroStage"),
                                  TAV_SUPPR("NumeroNatureFrais"), TAV_ZERO("NumeroDevise"))
void TVerificateurInspecteurPedagogique_Base::AjouterVerificateurs() {
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroCivilite")});
    // Same scheme as for the internship master, with the inspector's own corrector, since each
    // corrector asks for a different service.
    for (const char16_t *champ : {u"NumeroAuthentifiant", u"NumeroAuthentifiantENT"})
        DeclarerCorrecteurReference(
            Creer<TCorrecteurAuthentifiantDInspecteur>(QString::fromUtf16(champ)));
    // The CAS login and the ENT import login are TAV_ZERO, and only the two fields of the loop get
    // a new login.
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroAuthentifiantCAS"),
                                          TAV_ZERO("NumeroAuthentifiantImportENT"),
                                          TAV_ZERO("NumeroCoordonnees")});
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurInspecteurPedagogique)

bool TCorrecteurAuthentifiantDInspecteur::Affecter(uint32_t ANumero, TypeGenreAuthentifiant AGenre,
                                                   TPtr<IErreur> &AAbsent) {
    // Differs from the internship master's version by the interface and its name, which have to be
    // changed together.
    const TPtr<IServiceInspecteurPedagogiqueVerifie> service =
        ServiceDeCorrection<IServiceInspecteurPedagogiqueVerifie>(
            *BaseXi(), QStringLiteral("IServiceInspecteurPedagogiqueVerifie"), AAbsent);
    // Without the service nothing is assigned and the method returns false.
    if (service) service->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
    return bool(service);
}
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurExecutantTravaux, TAV_SUPPR("NumeroDemandeTravaux"),
                                  TAV_SUPPR("NumeroExecutant"))

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurFamille)
TAV_INITIALISER_VERIFICATEUR(TVerificateurFamille)
void TVerificateurFamille::AjouterVerificateurs() {
    // The override replaces the base method, so without this call the base's own declarations
    // would be lost. The base goes first and the check of the kind is added after it.
    TVerificateurFamille_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurGenreFamille>());
}

// Leaves AErreur null when the family passes. A family 12 whose GenresFamille is empty gets the
// text "GenreFamille incorrect pour la Famille numéro 12", with 12 also given apart as the
// record's number. The options play no part, and the class itself only defines the test.
void TVerificateurGenreFamille::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                       TOptionsVerificationArticle &) {
    // Cleared first, so that an error left in the caller's pointer by an earlier test is not taken
    // for this one's.
    AErreur = nullptr;
    const TypeFamille *f = BaseViVur()->XiFamille->Get(ANumero);
    // A number with no record gives a null pointer and raises no error; the null test must come
    // first, as the second operand dereferences it.
    if (f && f->GenresFamille.EstVide())
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursVieScolaireExterieurs_RS_GenreFamille) +
                QString::number(ANumero),
            ANumero);
}
