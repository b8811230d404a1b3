/*
 * Turns the record of a failed timetable check into text for the user: a header naming what was
 * checked, a sentence giving the cause, suggestions, duration figures in HTML, and the sets of
 * resources and courses concerned. CreerInterpretation picks the subclass from the test mode and
 * from the diagnostics left once occupation and unavailability are taken out. The object then owns
 * the record, and its methods build their text from it on request. The subclasses share the base
 * helpers for wording, durations and diagnostic families. The variant for a group of courses
 * stands apart: it carries no record and works from its own constructor arguments.
 */
#include "calc/coherence/InterpretationEchec.h"

#include "calc/noyau/ValeursPlaces.h"
#include "calc/traces/NomsAffichage.h"
#include "core/numerique/Mathematique.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/texte/FragmentSgml.h"
#include "queries/cours/RequetesVisuCours.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/ParenteCours.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/OutilDuree.h"

#include <QByteArray>

// These texts are sentence fragments, and the code below depends on their shape. Placeholders %1
// and %2 must survive translation, and the pieces that start with a comma, such as RS_DesMaxima,
// must keep it: the description of limits deletes the first character and later searches for the
// last comma. The pieces of the course description end with a comma for a similar reason, since
// the final one is turned into a full stop.
TAV_RESSOURCE(InterpretationEchec, RS_LeProfesseur, "Le professeur")
TAV_RESSOURCE(InterpretationEchec, RS_DuProfesseur, "du professeur")
TAV_RESSOURCE(InterpretationEchec, RS_LesProfesseurs, "Les professeurs")
TAV_RESSOURCE(InterpretationEchec, RS_DesProfesseurs, "des professeurs")
TAV_RESSOURCE(InterpretationEchec, RS_LeCours, "Le cours")
TAV_RESSOURCE(InterpretationEchec, RS_DuCours, "du cours")
TAV_RESSOURCE(InterpretationEchec, RS_LesCours, "Les cours")
TAV_RESSOURCE(InterpretationEchec, RS_DesCours, "des cours")
TAV_RESSOURCE(InterpretationEchec, RS_LaClasse, "La classe")
TAV_RESSOURCE(InterpretationEchec, RS_DeLaClasse, "de la classe")
TAV_RESSOURCE(InterpretationEchec, RS_LesClasses, "Les classes")
TAV_RESSOURCE(InterpretationEchec, RS_DesClasses, "des classes")
TAV_RESSOURCE(InterpretationEchec, RS_LaSalle, "La salle")
TAV_RESSOURCE(InterpretationEchec, RS_DeLaSalle, "de la salle")
TAV_RESSOURCE(InterpretationEchec, RS_LesSalles, "Les salles")
TAV_RESSOURCE(InterpretationEchec, RS_DesSalles, "des salles")
TAV_RESSOURCE(InterpretationEchec, RS_LePersonnel, "Le personnel")
TAV_RESSOURCE(InterpretationEchec, RS_DuPersonnel, "du personnel")
TAV_RESSOURCE(InterpretationEchec, RS_LesPersonnels, "Les personnels")
TAV_RESSOURCE(InterpretationEchec, RS_DesPersonnels, "des personnels")
TAV_RESSOURCE(InterpretationEchec, RS_Parties, "Parties")
TAV_RESSOURCE(InterpretationEchec, RS_Partie, "Partie")
TAV_RESSOURCE(InterpretationEchec, RS_Et, "et")
TAV_RESSOURCE(InterpretationEchec, RS_EtOu, "et/ou")
TAV_RESSOURCE(InterpretationEchec, RS_NombreDeCours, "Nombre de cours :")
TAV_RESSOURCE(InterpretationEchec, RS_DureeAPlacer, "Durée à placer :")
TAV_RESSOURCE(InterpretationEchec, RS_DureePlacable, "Durée plaçable :")
TAV_RESSOURCE(InterpretationEchec, RS_DureeNonPlacee, "ne pourront pas être placées")
TAV_RESSOURCE(InterpretationEchec, RS_DureeNonPlacee0, "ne pourront pas être placées")
TAV_RESSOURCE(InterpretationEchec, RS_DureeNonPlacee1, "ne pourra pas être placée")
TAV_RESSOURCE(InterpretationEchec, RS_TropIndispoCours,
              "a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des "
              "indisponibilités communes à tous les cours.")
TAV_RESSOURCE(InterpretationEchec, RS_TropIndispoProfs,
              "a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des "
              "indisponibilités communes à tous les professeurs.")
TAV_RESSOURCE(InterpretationEchec, RS_TropIndispo,
              "a trop d'indisponibilités pour permettre le placement de tous ses cours.")
TAV_RESSOURCE(InterpretationEchec, RS_TropIndispoProfsEtCours,
              "a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des "
              "indisponibilités communes à tous les professeurs et à tous les cours.")
TAV_RESSOURCE(InterpretationEchec, RS_TropDeCoursCycle,
              "a plus de cours que de places dans le cycle.")
TAV_RESSOURCE(InterpretationEchec, RS_TropDeCoursSemaine,
              "a plus de cours que de places dans la semaine.")
TAV_RESSOURCE(InterpretationEchec, RS_DiminuerIndispoCours,
              "Diminuer les indisponibilités des cours")
TAV_RESSOURCE(InterpretationEchec, RS_DiminuerIndispo, "Diminuer les indisponibilités")
TAV_RESSOURCE(InterpretationEchec, RS_DiminuerIndispoCoursOu,
              "Diminuer les indisponibilités des cours ou")
TAV_RESSOURCE(InterpretationEchec, RS_DiminuerDureeCours, "Diminuer la durée des cours")
TAV_RESSOURCE(InterpretationEchec, RS_LesMaxima, "Les maxima horaires")
TAV_RESSOURCE(InterpretationEchec, RS_DesMaxima, ", des maxima horaires")
TAV_RESSOURCE(InterpretationEchec, RS_Journee, "journée")
TAV_RESSOURCE(InterpretationEchec, RS_Matin, "matin")
TAV_RESSOURCE(InterpretationEchec, RS_ApresMidi, "après-midi")
TAV_RESSOURCE(InterpretationEchec, RS_LesPoids, "Les poids pédagogiques")
TAV_RESSOURCE(InterpretationEchec, RS_DesPoids, ", des poids pédagogiques")
TAV_RESSOURCE(InterpretationEchec, RS_LesPlages, "Les plages libres garanties")
TAV_RESSOURCE(InterpretationEchec, RS_DesPlages, ", des plages libres garanties")
TAV_RESSOURCE(InterpretationEchec, RS_LesDemiJournees, "Les 1/2 journées de travail")
TAV_RESSOURCE(InterpretationEchec, RS_DesDemiJournees, ", des 1/2 journées de travail")
TAV_RESSOURCE(InterpretationEchec, RS_LesHorairesAmenages, "Les horaires aménagés")
TAV_RESSOURCE(InterpretationEchec, RS_DesHorairesAmenages, ", des horaires aménagés")
TAV_RESSOURCE(InterpretationEchec, RS_EtIndispoCommunesCours,
              "et des indisponibilités communes des cours")
TAV_RESSOURCE(InterpretationEchec, RS_EtIndispo, "et des indisponibilités")
TAV_RESSOURCE(InterpretationEchec, RS_EnComptantProfs,
              "(en comptant les indisponibilités communes à tous les professeurs)")
TAV_RESSOURCE(InterpretationEchec, RS_NePermettentPas, "ne permettent pas")
TAV_RESSOURCE(InterpretationEchec, RS_LaCombinaison, "La combinaison")
TAV_RESSOURCE(InterpretationEchec, RS_NePermetPas, "ne permet pas")
TAV_RESSOURCE(InterpretationEchec, RS_PlacementDeTous, "le placement de tous les cours.")
TAV_RESSOURCE(InterpretationEchec, RS_AugmenterMaxima, "Augmenter les maxima horaires")
TAV_RESSOURCE(InterpretationEchec, RS_DiminuerPlages, "Diminuer les plages horaires garanties")
TAV_RESSOURCE(InterpretationEchec, RS_AugmenterDemiJournees,
              "Augmenter les demi-journées de travail autorisées")
TAV_RESSOURCE(InterpretationEchec, RS_DiminuerHorairesAmenages, "Diminuer les horaires aménagés")
TAV_RESSOURCE(InterpretationEchec, RS_AugmenterLimitesPoids,
              "Augmenter les limites des poids pédagogiques")
TAV_RESSOURCE(InterpretationEchec, RS_DiminuerPoids,
              "Diminuer les poids pédagogiques de certaines matières")
TAV_RESSOURCE(InterpretationEchec, RS_CroiseIndispoCours,
              "les cours de %1 et %2 ont trop peu de disponibilités communes pour permettre leur "
              "placement.")
TAV_RESSOURCE(InterpretationEchec, RS_CroiseIndispoRessources,
              "%1 et %2 ont trop peu de disponibilités communes pour permettre le placement de "
              "tous leurs cours communs.")
TAV_RESSOURCE(InterpretationEchec, RS_CroiseIndispoCoursEtRessources,
              "%1, %2 et leurs cours communs ont trop peu de disponibilités communes pour en "
              "permettre le placement.")
TAV_RESSOURCE(InterpretationEchec, RS_CroiseTropDeCoursCycle,
              "%1 et %2 ont plus de cours communs que de places dans le cycle.")
TAV_RESSOURCE(InterpretationEchec, RS_CroiseTropDeCoursSemaine,
              "%1 et %2 ont plus de cours communs que de places dans la semaine.")
TAV_RESSOURCE(InterpretationEchec, RS_DiminuerIndispoCoursCommuns,
              "Diminuer les indisponibilités des cours communs")
TAV_RESSOURCE(InterpretationEchec, RS_EtOuCoursCommuns, "et/ou de leurs cours communs")
TAV_RESSOURCE(InterpretationEchec, RS_DiminuerDureeCoursCommuns,
              "Diminuer la durée des cours communs")
TAV_RESSOURCE(InterpretationEchec, RS_ContraintesCumulees,
              "Les contraintes cumulées %1 et %2 ne permettent pas le placement de tous leurs "
              "cours communs.")
TAV_RESSOURCE(InterpretationEchec, RS_CoursFils, "Cours : fils,")
TAV_RESSOURCE(InterpretationEchec, RS_CoursComplexe, "Cours : complexe,")
TAV_RESSOURCE(InterpretationEchec, RS_CoursSimple, "Cours : simple,")
TAV_RESSOURCE(InterpretationEchec, RS_Pere, "père")
TAV_RESSOURCE(InterpretationEchec, RS_SemaineA, "Semaine A")
TAV_RESSOURCE(InterpretationEchec, RS_SemaineB, "Semaine B")
TAV_RESSOURCE(InterpretationEchec, RS_Quinzaine, "Quinzaine")
TAV_RESSOURCE(InterpretationEchec, RS_CoursNePeutPas, "Le cours ne peut pas être placé")
TAV_RESSOURCE(InterpretationEchec, RS_DuFait, "du fait")
TAV_RESSOURCE(InterpretationEchec, RS_DesRecreations, "des récréations,")
TAV_RESSOURCE(InterpretationEchec, RS_DeLaDemiPension, "de la demi-pension,")
TAV_RESSOURCE(InterpretationEchec, RS_DesIndispoDuCours, "des indisponibilités du cours,")
TAV_RESSOURCE(InterpretationEchec, RS_DesIndispoDesRessources,
              "des indisponibilités des ressources,")
TAV_RESSOURCE(InterpretationEchec, RS_DesIndispoCoursEtRessources,
              "des indisponibilités du cours et des ressources,")
TAV_RESSOURCE(InterpretationEchec, RS_PermettreRecreations,
              "Permettre au cours de ne pas respecter les récréations")
TAV_RESSOURCE(InterpretationEchec, RS_DuCoursSeul, "du cours")
TAV_RESSOURCE(InterpretationEchec, RS_DeSesRessources, "de ses ressources")
TAV_RESSOURCE(InterpretationEchec, RS_DuCoursOuSesRessources, "du cours ou de ses ressources")
TAV_RESSOURCE(InterpretationEchec, RS_DiminuerDureeDuCours, "Diminuer la durée du cours")
TAV_RESSOURCE(InterpretationEchec, RS_ScinderCours, "Scinder le cours en plusieurs cours")
TAV_RESSOURCE(InterpretationEchec, RS_Matieres, "Matières :")
TAV_RESSOURCE(InterpretationEchec, RS_ContraintesClasse, "Les contraintes de la classe")
TAV_RESSOURCE(InterpretationEchec, RS_ContraintesCroisees,
              "Les contraintes croisées de la classe et du professeur")
TAV_RESSOURCE(InterpretationEchec, RS_ContraintesEtIndispoProfs,
              "Les contraintes de la classe et les indisponibilités communes aux professeurs")
TAV_RESSOURCE(InterpretationEchec, RS_ContraintesMoinsContraignantes,
              "Rendre les contraintes matières moins contraignantes")
TAV_RESSOURCE(InterpretationEchec, RS_PlageCommune,
              "La plage de disponibilité commune des cours et de leurs ressources ne permet pas "
              "le placement de la totalité des cours.")
TAV_RESSOURCE(InterpretationEchec, RS_DesRessources, "des ressources")

namespace {

// Looks the text up again at each call and keeps no copy here, so the result follows whatever
// translation the loader returns at that moment.
QString T(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

// "- " and the pieces joined by single blanks.
QString Ligne(std::initializer_list<QString> APieces) {
    // An empty piece still gets its separating blank, so {"Diminuer", ""} gives "- Diminuer " with
    // a trailing blank. Callers with nobody to name pass an empty string and accept that.
    QStringList l(APieces);
    return QStringLiteral("- ") + l.join(u' ');
}

// Here * is set intersection: true as soon as the two sets share one diagnostic, false when either
// is empty.
bool Rencontre(const TypeDiagnostics &A, const TypeDiagnostics &B) { return !(A * B).EstVide(); }

// Writes the low byte first by shifting, so the bytes are the same whatever the byte order of the
// machine. 0x01020304 is appended as 04 03 02 01. GetHash depends on this to give stable values.
void Ecrire32(QByteArray &AOctets, uint32_t AValeur) {
    for (int i = 0; i < 4; ++i) AOctets.append(char((AValeur >> (8 * i)) & 0xFF));
}

} // namespace

// --- families ---

const TypeDiagnostics &TInterpretationEchec::FamilleOccupation() {
    // Built once, on the first call, and kept for the life of the program. Callers may therefore
    // hold the reference, or its address as GetClotureDiagnostics does.
    static const TypeDiagnostics f{DiagOccupe, DiagOccupeVerrouilleDure};
    return f;
}
// The same causes of unavailability as the blue range of the evaluation.
const TypeDiagnostics &TInterpretationEchec::FamilleIndisponibilite() {
    // Sharing the set with the evaluation, rather than listing the causes again, keeps the two
    // from drifting apart when a cause is added.
    return DiagnosticsIndisponibilite();
}
const TypeDiagnostics &TInterpretationEchec::FamilleMaximaRessource() {
    // Four time spans, each in an AB and a Q form. A hit on one of the eight is enough for the
    // texts to speak of hourly limits; SimpleMaxima alone goes further and names the span, looking
    // at AB forms.
    static const TypeDiagnostics f{
        DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
        DiagMaximumHoraireRessourceSoirAB,    DiagMaximumHoraireRessourceMatinOuSoirAB,
        DiagMaximumHoraireRessourceJourneeQ,  DiagMaximumHoraireRessourceMatinQ,
        DiagMaximumHoraireRessourceSoirQ,     DiagMaximumHoraireRessourceMatinOuSoirQ};
    return f;
}
const TypeDiagnostics &TInterpretationEchec::FamillePoidsPedagogiques() {
    // Tested as a block: no text tells the day limit from the morning or afternoon one, so a
    // failure on one of these four gives the same wording.
    static const TypeDiagnostics f{DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                                   DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir};
    return f;
}
// Not matched against the diagnostics like the other families: GetClotureDiagnostics adds it whole
// on the strength of the test mode.
const TypeDiagnostics &TInterpretationEchec::FamilleMatiere() { return DiagnosticsMatiere(); }
const TypeDiagnostics &TInterpretationEchec::FamilleDemiPension() {
    // Serves the description of a course that cannot be placed, where one hit on this set adds the
    // half-board piece.
    static const TypeDiagnostics f{DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
                                   DiagDemiPensionPasDeServiceSeul};
    return f;
}

// --- base ---

std::unique_ptr<TInterpretationEchec>
TInterpretationEchec::CreerInterpretation(TBaseViVur &AXiBase,
                                          std::unique_ptr<TVerificateurEchecAcces> AEchec) {
    // A null or empty record has nothing to explain and gives nullptr, as does an unhandled mode
    // below. Callers must test the result. The record was passed by value, so it is destroyed in
    // these cases.
    if (!AEchec || AEchec->FDiagnostics.EstVide()) return nullptr;
    // What remains once plain lack of room is removed. If r is empty, occupied places and
    // unavailability explain the failure alone and an Occupation class is chosen. One diagnostic
    // outside both families is enough to switch to the Maxima class, whose texts also cover
    // limits.
    const TypeDiagnostics r = AEchec->FDiagnostics - FamilleOccupation() - FamilleIndisponibilite();
    switch (AEchec->FModeTest) {
    // A single resource and a teaching team share the same classes. Those classes tell them apart
    // later, through FModeTest for the class parts and through ModeRessource for the wording.
    case VTestRessource:
    case VTestEquipePedagogique:
        if (!r.EstVide())
            return std::make_unique<TInterpretationEchecSimpleMaxima>(AXiBase, std::move(AEchec));
        return std::make_unique<TInterpretationEchecSimpleOccupation>(AXiBase, std::move(AEchec));
    // Same split as above, for a resource crossed with its service resource.
    case VTestServiceProf:
        if (!r.EstVide())
            return std::make_unique<TInterpretationEchecCroiseMaxima>(AXiBase, std::move(AEchec));
        return std::make_unique<TInterpretationEchecCroiseOccupation>(AXiBase, std::move(AEchec));
    // From here on r plays no part: one class covers every cause, and its methods sort the
    // diagnostics themselves.
    case VTestCoursSansPlace:
        return std::make_unique<TInterpretationEchecCoursNonPlacable>(AXiBase, std::move(AEchec));
    case VTestContrainteMatiere:
        return std::make_unique<TInterpretationEchecMatiere>(AXiBase, std::move(AEchec));
    default: return nullptr;
    }
}

// Takes ownership of the record. FEchec may be null, as TInterpretationEchecDispoClique passes
// nullptr, so a base method that reads it must not be reached from that class.
TInterpretationEchec::TInterpretationEchec(TBaseViVur &AXiBase,
                                           std::unique_ptr<TVerificateurEchecAcces> AEchec)
    : FXiBase(AXiBase), FEchec(std::move(AEchec)) {}

// Gives the resource kind with its article, so that sentences can be assembled around it. AForme
// selects the column: 0 is the subject ("Le professeur"), 1 the complement ("du professeur"), 2
// and 3 the same in the plural.
QString TInterpretationEchec::FormeNomRessource(TypeGenreRessource AGenre, int32_t AForme) {
    using G = TypeGenreRessource;
    // Row order is tied to the indices written in the switch below, and column order to AForme.
    // Moving a row without changing its case would name the wrong kind of resource.
    static const TChaineRessource *const formes[][4] = {
        {&InterpretationEchec_RS_LeProfesseur, &InterpretationEchec_RS_DuProfesseur,
         &InterpretationEchec_RS_LesProfesseurs, &InterpretationEchec_RS_DesProfesseurs},
        {&InterpretationEchec_RS_LeCours, &InterpretationEchec_RS_DuCours,
         &InterpretationEchec_RS_LesCours, &InterpretationEchec_RS_DesCours},
        {&InterpretationEchec_RS_LaClasse, &InterpretationEchec_RS_DeLaClasse,
         &InterpretationEchec_RS_LesClasses, &InterpretationEchec_RS_DesClasses},
        {&InterpretationEchec_RS_LaSalle, &InterpretationEchec_RS_DeLaSalle,
         &InterpretationEchec_RS_LesSalles, &InterpretationEchec_RS_DesSalles},
        {&InterpretationEchec_RS_LePersonnel, &InterpretationEchec_RS_DuPersonnel,
         &InterpretationEchec_RS_LesPersonnels, &InterpretationEchec_RS_DesPersonnels},
    };
    // Generic wording for kinds without a row, in the same column order as the table.
    static const char16_t *const autres[4] = {u"La ressource", u"de la ressource",
                                              u"Les ressources", u"des ressources"};
    // Keeps the index inside the four columns: -1 reads as 0 and 7 as 3, so a bad form gives a
    // wrong article but never an access outside the table.
    const int32_t f = std::clamp(AForme, 0, 3);
    switch (AGenre) {
    case G::Professeur: return T(*formes[0][f]);
    // Groups are worded as courses, using the second row.
    case G::Groupe: return T(*formes[1][f]);
    case G::Classe: return T(*formes[2][f]);
    case G::Salle: return T(*formes[3][f]);
    case G::Personnel: return T(*formes[4][f]);
    default: return QString::fromUtf16(autres[f]);
    }
}

uint8_t TInterpretationEchec::ModeRessource() const {
    // Reduces the count of service resources to what the wording needs: 0 for none, 1 for exactly
    // one, 2 for several. Five service resources also give 2. A result of 1 guarantees that
    // element 0 exists, which GetNomRessource relies on.
    const int32_t n = FEchec->FTabNumeroRessourceService.Count();
    return n == 0 ? 0 : (n == 1 ? 1 : 2);
}

// Widens the failed diagnostics to whole families: if one member failed, its entire family is
// added. With DiagMaximumHoraireRessourceMatinAB alone, the result holds all eight hourly limits.
// A family without a hit is left out, and diagnostics belonging to no family are kept as they are.
TypeDiagnostics TInterpretationEchec::GetClotureDiagnostics() const {
    TypeDiagnostics r = FEchec->FDiagnostics;
    for (const TypeDiagnostics *f : {&FamilleMaximaRessource(), &FamilleIndisponibilite(),
                                     &FamilleOccupation(), &FamillePoidsPedagogiques()})
        if (Rencontre(r, *f)) r = r + *f;
    // In this mode the subject constraints are the object of the test, so their family is included
    // even if none of its members is among the diagnostics.
    if (FEchec->FModeTest == VTestContrainteMatiere) r = r + FamilleMatiere();
    return r;
}

// Builds a byte string from the fields that identify a failure and takes its CRC. Field order,
// widths and the seed are all part of the value: changing one changes every hash. Failures that
// differ only in something not written here, such as the load or the courses to place, get the
// same hash.
uint32_t TInterpretationEchec::GetHash(const TVerificateurEchecAcces &AEchec) {
    QByteArray o;
    uint8_t diagnostics[10] = {};
    // One bit per diagnostic in a fixed block of 10 bytes, which is where the bound of 80 comes
    // from. Diagnostic 13 goes to byte 1, bit 5, that is 0x20. Numbers that are no member of the
    // enumeration are skipped before the set is queried and leave their bit at zero. A diagnostic
    // numbered 80 or more would need a larger block.
    for (int d = 0; d < 80; ++d)
        if (TypeDiagnostics::EstMembre(TypeDiagnostic(d)) &&
            AEchec.FDiagnostics.Contient(TypeDiagnostic(d)))
            diagnostics[d / 8] |= uint8_t(1u << (d % 8));
    o.append(reinterpret_cast<const char *>(diagnostics), 10);
    o.append(char(AEchec.FGenreRessource));
    Ecrire32(o, AEchec.FNumeroXi);
    // The 64-bit domain is written as two halves, low one first, which continues the
    // low-byte-first order of Ecrire32.
    const uint64_t domaine = AEchec.FDomaine.Valeur;
    Ecrire32(o, uint32_t(domaine));
    Ecrire32(o, uint32_t(domaine >> 32));
    o.append(char(AEchec.FGenreRessourceService));
    Ecrire32(o,
             AEchec.FTabNumeroRessourceService.Count() ? AEchec.FTabNumeroRessourceService[0] : 0);
    // As with the service resource just above, only the first number enters the hash, and an empty
    // set writes 0. The field is thus always present and the fixed part stays at 32 bytes.
    Ecrire32(o, AEchec.FTabNumeroMatiere.Count() ? AEchec.FTabNumeroMatiere[0] : 0);
    // Class parts are appended only for a class in these two modes. Elsewhere their numbers do not
    // separate two failures. They come last because their count varies, so they never shift the
    // fixed fields.
    if (AEchec.FGenreRessource == TypeGenreRessource::Classe &&
        (AEchec.FModeTest == VTestRessource || AEchec.FModeTest == VTestContrainteMatiere))
        for (const uint32_t p : AEchec.FTabNumeroPartieDeClasse) Ecrire32(o, p);
    return TMethodesMathematique::Crc32(o, 0xFFFFFFFFu);
}

QString TInterpretationEchec::NomDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const {
    // The name is free text, so it is escaped here. Results can go straight into markup, but must
    // not be escaped a second time.
    return EncoderEntitesSgml(StrNomRessource(FXiBase, AGenre, ANumero), false);
}

QString TInterpretationEchec::GetNomRessource() const {
    // Both values are given to a single arg call, which replaces the markers in one pass. A
    // resource name that itself contains "%1" is therefore left intact.
    QString r = QStringLiteral("<p>%1 : %2</p>")
                    .arg(StrNomGenreRessource(FEchec->FGenreRessource),
                         NomDeRessource(FEchec->FGenreRessource, FEchec->FNumeroXi));
    // The service resource is named only when there is exactly one. With several, the header keeps
    // to the main resource and the descriptions speak of them collectively.
    if (ModeRessource() == 1)
        r += QStringLiteral("<p>%1 : %2</p>")
                 .arg(StrNomGenreRessource(FEchec->FGenreRessourceService),
                      NomDeRessource(FEchec->FGenreRessourceService,
                                     FEchec->FTabNumeroRessourceService[0]));
    return r;
}

QString TInterpretationEchec::LignePartiesDeClasse() const {
    const TypeEnsembleCardinal &parties = FEchec->FTabNumeroPartieDeClasse;
    // Gives an empty string, not an empty paragraph, when there is nothing to list. Callers can
    // append the result without testing it.
    if (FEchec->FGenreRessource != TypeGenreRessource::Classe || parties.Count() == 0) return {};
    QStringList noms;
    for (const uint32_t p : parties) noms << NomDeRessource(TypeGenreRessource::PartieDivision, p);
    const QString libelle =
        T(parties.Count() == 1 ? InterpretationEchec_RS_Partie : InterpretationEchec_RS_Parties);
    // The label and each name are already escaped at this point, so only the fixed markup and the
    // separators are added around them.
    return QStringLiteral("<p>&nbsp;&nbsp;%1 : ").arg(EncoderEntitesSgml(libelle, false)) +
           noms.join(QStringLiteral(", ")) + QStringLiteral("</p>");
}

bool TInterpretationEchec::GrillesEnCycle() const {
    // A non-zero setting means the grids are counted over the cycle. The answer chooses between
    // "dans le cycle" and "dans la semaine" in the descriptions.
    return int32_t(FXiBase.ParametresGrille->GetGrillesTavEnCycle()) != 0;
}

// The argument counts half places, so 3 stands for 1.5 places. The loads of a record are passed as
// they are, whereas durations held in whole places must be doubled by the caller.
QString TInterpretationEchec::DureeEnTexte(uint32_t ADemiPlaces) const {
    const double places = double(ADemiPlaces) / 2;
    TPtr<IOutilDuree> outil;
    // The tool is an optional extension: both the lookup and the pointer are tested before use.
    // Trimming matters because the text is placed inside sentences and because Detail examines its
    // first characters.
    if (TAccesseurDictionnaireExtensions::TryGet(FXiBase.DictionnaireExtensions(), outil) && outil)
        return outil->DureeEnChaine(TypeDuree{FXiBase.ParametresGrille->DureeDePlaces(places)})
            .trimmed();
    // Without the user's duration tool, the places themselves.
    return QString::number(places);
}

// Lays out the four figures and makes the verb agree with the unplaced duration. The durations
// arrive already formatted, so the agreement is worked out from the start of the text and not from
// a number.
QString TInterpretationEchec::Detail(uint32_t ANombreCours, const QString &AAPlacer,
                                     const QString &APlacable, const QString &ANonPlacee) const {
    QString verbe = T(InterpretationEchec_RS_DureeNonPlacee);
    // Holds when the text starts with a one-digit number: either it is one character long or the
    // second character is not one of 0 to 9. isDigit also accepts digits of other scripts, hence
    // the comparison with '9'. "1h30" passes and takes the singular, while "10h00" fails and keeps
    // the default plural. The empty test comes first because the indexing below needs at least one
    // character.
    if (!ANonPlacee.isEmpty() &&
        (ANonPlacee.size() == 1 || !ANonPlacee[1].isDigit() || ANonPlacee[1] > u'9')) {
        if (ANonPlacee[0] == u'0')
            verbe = T(InterpretationEchec_RS_DureeNonPlacee0);
        else if (ANonPlacee[0] == u'1')
            verbe = T(InterpretationEchec_RS_DureeNonPlacee1);
    }
    // The eight values are filled in one pass, so their order in the call must follow the
    // numbering of the markers.
    return QStringLiteral("<br/><p>%1 %2</p><p>%3 %4</p><p>%5 <span style=\"color: red;\">%6</span>"
                          "</p><p>&raquo; %7 %8")
        .arg(T(InterpretationEchec_RS_NombreDeCours), QString::number(ANombreCours),
             T(InterpretationEchec_RS_DureeAPlacer), AAPlacer,
             T(InterpretationEchec_RS_DureePlacable), APlacable, ANonPlacee, verbe);
}

QString TInterpretationEchec::GetDetailHTML() const {
    // The placeable part is the load minus the unplaced part, with the latter capped at the load
    // so that the subtraction cannot go below zero. For a load of 10 half places and 4 unplaced,
    // the user reads 5, 3 and 2 places. If unplaced were 12, the placeable part would be 0.
    return Detail(
        uint32_t(FEchec->FTabNumeroCoursAPlacer.Count()), DureeEnTexte(FEchec->FCharge),
        DureeEnTexte(FEchec->FCharge - std::min(FEchec->FCharge, FEchec->FChargeNonPlacee)),
        DureeEnTexte(FEchec->FChargeNonPlacee));
}

// The tested resource plus every service resource, not just the first one as in the hash. Kinds
// are converted to the extended enumeration because the set mixes resources of different kinds.
TypeEnsembleRessourceEx TInterpretationEchec::RessourcesAExtraire() const {
    TypeEnsembleRessourceEx r;
    r.Add(RessourceEx(GenreRessourceExDeGenre(FEchec->FGenreRessource), FEchec->FNumeroXi));
    for (const uint32_t s : FEchec->FTabNumeroRessourceService)
        r.Add(RessourceEx(GenreRessourceExDeGenre(FEchec->FGenreRessourceService), s));
    return r;
}

TypeEnsembleCardinal TInterpretationEchec::CoursAExtraire() const {
    // By default the courses the check tried to place. The class for a single course replaces this
    // with the course itself.
    return FEchec->FTabNumeroCoursAPlacer;
}

// Appends one suggestion per kind of limit that failed, in a fixed order, and nothing when no
// limit failed. AQui is the complement to add, such as "du professeur". AAvecQui set to false
// drops it for callers that name nobody.
void TInterpretationEchec::AjouterSuggestionsLimites(QStringList &AListe, const QString &AQui,
                                                     bool AAvecQui) const {
    const TypeDiagnostics &d = FEchec->FDiagnostics;
    auto ligne = [&](const TChaineRessource &APiece) {
        AListe << (AAvecQui ? Ligne({T(APiece), AQui}) : Ligne({T(APiece), QString()}));
    };
    if (Rencontre(d, FamilleMaximaRessource())) ligne(InterpretationEchec_RS_AugmenterMaxima);
    if (d.Contient(DiagPlageHoraireGarantie)) ligne(InterpretationEchec_RS_DiminuerPlages);
    if (d.Contient(DiagDemiJourneeTravaillee)) ligne(InterpretationEchec_RS_AugmenterDemiJournees);
    if (d.Contient(DiagJoursEcourtesGarantis))
        ligne(InterpretationEchec_RS_DiminuerHorairesAmenages);
    if (Rencontre(d, FamillePoidsPedagogiques())) {
        // Pedagogical weights give two suggestions. Raising the limits never carries a complement,
        // whatever AAvecQui says; lowering the weights goes through the common lambda and may
        // carry one.
        AListe << Ligne({T(InterpretationEchec_RS_AugmenterLimitesPoids), QString()});
        ligne(InterpretationEchec_RS_DiminuerPoids);
    }
}

// --- one resource, occupation ---

QString TInterpretationEchecSimpleOccupation::GetNomRessource() const {
    QString r = TInterpretationEchec::GetNomRessource();
    // Parts are listed for the single-resource test. A teaching team reaches this same class but
    // gets no such line.
    if (FEchec->FModeTest == VTestRessource) r += LignePartiesDeClasse();
    return r;
}

// Chooses the sentence from where the unavailability lies: in the courses, in the resources, in
// both or in neither. Every sentence starts with a singular verb, so form 0 of the resource name
// must come before it.
QString TInterpretationEchecSimpleOccupation::GetDescription() const {
    const bool plusieurs = ModeRessource() == 2;
    const TChaineRessource *phrase = nullptr;
    switch (Presence()) {
    case eVIndispoCoursSeulement: phrase = &InterpretationEchec_RS_TropIndispoCours; break;
    case eVIndispoRessourcesSeulement:
        // The wording about all the teachers is used only with several service resources. With
        // none or one, the sentence speaks of the resource's own unavailability.
        phrase = plusieurs ? &InterpretationEchec_RS_TropIndispoProfs
                           : &InterpretationEchec_RS_TropIndispo;
        break;
    case eVIndispoCoursEtRessources:
        phrase = plusieurs ? &InterpretationEchec_RS_TropIndispoProfsEtCours
                           : &InterpretationEchec_RS_TropIndispoCours;
        break;
    default:
        // No unavailability at all means plain lack of room: more courses than places, counted
        // over the cycle or the week.
        phrase = GrillesEnCycle() ? &InterpretationEchec_RS_TropDeCoursCycle
                                  : &InterpretationEchec_RS_TropDeCoursSemaine;
    }
    return FormeNomRessource(FEchec->FGenreRessource, 0) + u' ' + T(*phrase);
}

QString
TInterpretationEchecSimpleOccupation::PieceIndisponibilites(TypeVPresenceIndispo APresence) {
    // Each piece ends so that form 1 of a resource can follow: "Diminuer les indisponibilités des
    // cours ou" is completed by "du professeur". SimpleMaxima uses these pieces too, so a change
    // of wording affects both classes.
    switch (APresence) {
    case eVIndispoCoursSeulement: return T(InterpretationEchec_RS_DiminuerIndispoCours);
    case eVIndispoRessourcesSeulement: return T(InterpretationEchec_RS_DiminuerIndispo);
    case eVIndispoCoursEtRessources: return T(InterpretationEchec_RS_DiminuerIndispoCoursOu);
    // With no unavailability to reduce, the remaining advice is to shorten the courses.
    default: return T(InterpretationEchec_RS_DiminuerDureeCours);
    }
}

QStringList TInterpretationEchecSimpleOccupation::GetSuggestions() const {
    // Always exactly one line, because PieceIndisponibilites has an answer for each case,
    // including no unavailability.
    return {
        Ligne({PieceIndisponibilites(Presence()), FormeNomRessource(FEchec->FGenreRessource, 1)})};
}

// --- one resource, limits ---

QString TInterpretationEchecSimpleMaxima::GetNomRessource() const {
    QString r = TInterpretationEchec::GetNomRessource();
    if (FEchec->FModeTest == VTestRessource) r += LignePartiesDeClasse();
    return r;
}

// Writes one sentence in one of two shapes. A lone constraint is the subject: "Les maxima horaires
// ne permettent pas…". Several are listed behind "La combinaison" with a singular verb: "La
// combinaison des maxima horaires et des plages libres garanties ne permet pas…". The shape must
// be settled before the first piece is written, because it decides the form of each piece.
QString TInterpretationEchecSimpleMaxima::GetDescription() const {
    const TypeDiagnostics &d = FEchec->FDiagnostics;
    const TypeVPresenceIndispo presence = Presence();
    int32_t k = 0;
    if (Rencontre(d, FamilleMaximaRessource())) ++k;
    if (Rencontre(d, FamillePoidsPedagogiques())) ++k;
    if (d.Contient(DiagPlageHoraireGarantie)) ++k;
    if (d.Contient(DiagDemiJourneeTravaillee)) ++k;
    if (presence == eVIndispoCoursSeulement || presence == eVIndispoRessourcesSeulement) ++k;
    // Courses and resources are two separate causes and count twice, so the list shape is used
    // even if nothing else was counted.
    if (presence == eVIndispoCoursEtRessources) k += 2;
    QString t;
    // Below two, the piece is a subject with a capital; otherwise it is the form that starts with
    // a comma. The lambda reads k by reference, so k must not change until the last call to it.
    auto forme = [&](const TChaineRessource &ASujet, const TChaineRessource &ASuite) {
        t += T(k < 2 ? ASujet : ASuite);
    };
    if (Rencontre(d, FamilleMaximaRessource())) {
        forme(InterpretationEchec_RS_LesMaxima, InterpretationEchec_RS_DesMaxima);
        const TypeContraintesRessource c = FXiBase.RequetesContraintes->ContraintesDeRessource(
            FEchec->FGenreRessource, FEchec->FNumeroXi);
        // Collects the limits actually set for this resource, as AB diagnostics, so they can be
        // compared with the ones that failed. A limit of zero counts as not set.
        TypeDiagnostics s;
        if (c.MaxHeuresParJour) s.Inclure(DiagMaximumHoraireRessourceJourneeAB);
        if (c.MaxHeuresMatin) s.Inclure(DiagMaximumHoraireRessourceMatinAB);
        if (c.MaxHeuresApresMidi) s.Inclure(DiagMaximumHoraireRessourceSoirAB);
        // Named only when some limit the resource has did not fail.
        if (!(s - d).EstVide()) {
            // Example: with a day limit and a morning limit both set and only the morning one
            // failed, the text becomes "Les maxima horaires matin". If both failed, the general
            // wording is already exact and no span is added. The flag puts "et" between names but
            // not before the first.
            bool nomme = false;
            const std::pair<TypeDiagnostic, const TChaineRessource *> noms[] = {
                {DiagMaximumHoraireRessourceJourneeAB, &InterpretationEchec_RS_Journee},
                {DiagMaximumHoraireRessourceMatinAB, &InterpretationEchec_RS_Matin},
                {DiagMaximumHoraireRessourceSoirAB, &InterpretationEchec_RS_ApresMidi}};
            for (const auto &[diag, nom] : noms) {
                if (!d.Contient(diag)) continue;
                if (nomme) t += u' ' + T(InterpretationEchec_RS_Et);
                t += u' ' + T(*nom);
                nomme = true;
            }
        }
    }
    if (Rencontre(d, FamillePoidsPedagogiques()))
        forme(InterpretationEchec_RS_LesPoids, InterpretationEchec_RS_DesPoids);
    if (d.Contient(DiagPlageHoraireGarantie))
        forme(InterpretationEchec_RS_LesPlages, InterpretationEchec_RS_DesPlages);
    if (d.Contient(DiagDemiJourneeTravaillee))
        forme(InterpretationEchec_RS_LesDemiJournees, InterpretationEchec_RS_DesDemiJournees);
    if (d.Contient(DiagJoursEcourtesGarantis))
        forme(InterpretationEchec_RS_LesHorairesAmenages,
              InterpretationEchec_RS_DesHorairesAmenages);
    // In the list shape the text starts with a comma. Removing that single character leaves the
    // blank after it, which then separates the list from "La combinaison".
    if (k > 1 && !t.isEmpty()) t.remove(0, 1);
    if (!Rencontre(d, FamilleIndisponibilite())) {
        // Without unavailability the last listed piece needs an "et", so the last comma is
        // replaced: " des maxima horaires, des plages libres garanties" becomes " des maxima
        // horaires et des plages libres garanties". With no comma in the text, nothing changes.
        // The other branch skips this because its own piece already begins with "et".
        const qsizetype virgule = t.lastIndexOf(u',');
        if (virgule >= 0) t.replace(virgule, 1, u' ' + T(InterpretationEchec_RS_Et));
    } else {
        ++k;
        t += u' ';
        if (presence == eVIndispoCoursSeulement) {
            t += T(InterpretationEchec_RS_EtIndispoCommunesCours);
        } else {
            t += T(InterpretationEchec_RS_EtIndispo);
            // The remark about teachers is added only when several service resources were
            // considered together.
            if (ModeRessource() == 2) t += u' ' + T(InterpretationEchec_RS_EnComptantProfs);
        }
    }
    if (k < 2)
        t += u' ' + T(InterpretationEchec_RS_NePermettentPas);
    else
        t = T(InterpretationEchec_RS_LaCombinaison) + t + u' ' +
            T(InterpretationEchec_RS_NePermetPas);
    return t + u' ' + T(InterpretationEchec_RS_PlacementDeTous);
}

QStringList TInterpretationEchecSimpleMaxima::GetSuggestions() const {
    const QString du1 = FormeNomRessource(FEchec->FGenreRessource, 1);
    QStringList r;
    // The test avoids a duplicate: for no unavailability the shared piece is the advice to shorten
    // the courses, which is added at the end anyway.
    if (Presence() != eVIndispoAucune)
        r << Ligne({TInterpretationEchecSimpleOccupation::PieceIndisponibilites(Presence()), du1});
    AjouterSuggestionsLimites(r, du1, true);
    r << Ligne({T(InterpretationEchec_RS_DiminuerDureeCours), du1});
    return r;
}

// --- a resource and its service resource ---

QString TInterpretationEchecCroiseOccupation::GetDescription() const {
    const QString le1 = FormeNomRessource(FEchec->FGenreRessource, 0);
    // The second name falls in the middle of the sentence, so its capital article is lowered: "Le
    // professeur et la classe ont…".
    const QString le2 = FormeNomRessource(FEchec->FGenreRessourceService, 0).toLower();
    const TChaineRessource *phrase = nullptr;
    switch (Presence()) {
    case eVIndispoCoursSeulement: phrase = &InterpretationEchec_RS_CroiseIndispoCours; break;
    case eVIndispoRessourcesSeulement:
        phrase = &InterpretationEchec_RS_CroiseIndispoRessources;
        break;
    case eVIndispoCoursEtRessources:
        phrase = &InterpretationEchec_RS_CroiseIndispoCoursEtRessources;
        break;
    default:
        phrase = GrillesEnCycle() ? &InterpretationEchec_RS_CroiseTropDeCoursCycle
                                  : &InterpretationEchec_RS_CroiseTropDeCoursSemaine;
    }
    // Both names go in through one call, so the text of the first cannot be mistaken for the
    // marker of the second.
    return T(*phrase).arg(le1, le2);
}

// Also used by the Maxima variant. The complement form of both resources follows the advice, and
// the piece about their common courses is added when both sides are involved.
QString TInterpretationEchecCroiseOccupation::LigneIndisponibilites() const {
    const QString du1 = FormeNomRessource(FEchec->FGenreRessource, 1),
                  du2 = FormeNomRessource(FEchec->FGenreRessourceService, 1);
    switch (Presence()) {
    case eVIndispoCoursSeulement:
        return Ligne({T(InterpretationEchec_RS_DiminuerIndispoCoursCommuns), du1,
                      T(InterpretationEchec_RS_Et), du2});
    case eVIndispoRessourcesSeulement:
        return Ligne(
            {T(InterpretationEchec_RS_DiminuerIndispo), du1, T(InterpretationEchec_RS_EtOu), du2});
    case eVIndispoCoursEtRessources:
        return Ligne({T(InterpretationEchec_RS_DiminuerIndispo), du1,
                      T(InterpretationEchec_RS_EtOu), du2,
                      T(InterpretationEchec_RS_EtOuCoursCommuns)});
    // Without unavailability there is no such line. Both callers test Presence first, so an empty
    // string does not reach the list.
    default: return {};
    }
}

QStringList TInterpretationEchecCroiseOccupation::GetSuggestions() const {
    // Shortening the common courses is proposed only when no unavailability is involved. The
    // Maxima variant, in contrast, always ends with that advice.
    if (Presence() != eVIndispoAucune) return {LigneIndisponibilites()};
    return {Ligne({T(InterpretationEchec_RS_DiminuerDureeCoursCommuns),
                   FormeNomRessource(FEchec->FGenreRessource, 1), T(InterpretationEchec_RS_Et),
                   FormeNomRessource(FEchec->FGenreRessourceService, 1)})};
}

QString TInterpretationEchecCroiseMaxima::GetDescription() const {
    // The sentence stays general and does not list the limits involved. The detail is left to
    // GetSuggestions, which names each limit and whose it is.
    return T(InterpretationEchec_RS_ContraintesCumulees)
        .arg(FormeNomRessource(FEchec->FGenreRessource, 1),
             FormeNomRessource(FEchec->FGenreRessourceService, 1));
}

// The diagnostics tell which kind of limit failed but not which of the two resources carries it.
// The settings of both are therefore read, and each suggestion names the ones that have such a
// limit.
QStringList TInterpretationEchecCroiseMaxima::GetSuggestions() const {
    const TypeDiagnostics &d = FEchec->FDiagnostics;
    const QString du1 = FormeNomRessource(FEchec->FGenreRessource, 1),
                  du2 = FormeNomRessource(FEchec->FGenreRessourceService, 1);
    TRequetesContraintes &contraintes = *FXiBase.RequetesContraintes;
    const TypeContraintesRessource c1 =
        contraintes.ContraintesDeRessource(FEchec->FGenreRessource, FEchec->FNumeroXi);
    // Number 0 is passed when there is no service resource, which avoids reading element 0 of an
    // empty set.
    const TypeContraintesRessource c2 = contraintes.ContraintesDeRessource(
        FEchec->FGenreRessourceService,
        FEchec->FTabNumeroRessourceService.Count() ? FEchec->FTabNumeroRessourceService[0] : 0);
    // If both carry the limit the result is "du professeur et/ou de la classe"; if only one does,
    // that one alone. If neither does, the text is empty and the suggestion is still given without
    // a name.
    auto qui = [&](bool A1, bool A2) {
        if (A1 && A2) return du1 + u' ' + T(InterpretationEchec_RS_EtOu) + u' ' + du2;
        return A1 ? du1 : (A2 ? du2 : QString());
    };
    // The sum is compared with zero, since + binds tighter than !=. One limit set among the three
    // is enough. plages works the same way.
    auto maxima = [](const TypeContraintesRessource &C) {
        return C.MaxHeuresParJour + C.MaxHeuresMatin + C.MaxHeuresApresMidi != 0;
    };
    auto plages = [](const TypeContraintesRessource &C) {
        return C.JoursLibresGarantis + C.DemiJoursLibresGarantis != 0;
    };
    // A count below 8, for mornings or for afternoons, is taken as a restriction, as is the
    // half-day flag on its own.
    auto demiJournees = [](const TypeContraintesRessource &C) {
        return C.MaxMatinsTravailles < 8 || C.MaxApresMidisTravailles < 8 || C.TravailEnDemiJournee;
    };
    // A number of shortened days restricts nothing unless hours are attached to it, so both must
    // be non-zero, for early or for late.
    auto amenages = [](const TypeContraintesRessource &C) {
        return (C.JoursEcourtesAuPlusTotGarantis && C.NombreHeuresEcourteesAuPlusTot) ||
               (C.JoursEcourtesAuPlusTardGarantis && C.NombreHeuresEcourteesAuPlusTard);
    };
    QStringList r;
    // Suggestions run from unavailability to limits and end with shortening the common courses,
    // which is always present. The list is therefore never empty.
    if (Presence() != eVIndispoAucune) r << LigneIndisponibilites();
    if (Rencontre(d, FamilleMaximaRessource()))
        r << Ligne({T(InterpretationEchec_RS_AugmenterMaxima), qui(maxima(c1), maxima(c2))});
    if (d.Contient(DiagPlageHoraireGarantie))
        r << Ligne({T(InterpretationEchec_RS_DiminuerPlages), qui(plages(c1), plages(c2))});
    if (d.Contient(DiagDemiJourneeTravaillee))
        r << Ligne({T(InterpretationEchec_RS_AugmenterDemiJournees),
                    qui(demiJournees(c1), demiJournees(c2))});
    if (d.Contient(DiagJoursEcourtesGarantis))
        r << Ligne(
            {T(InterpretationEchec_RS_DiminuerHorairesAmenages), qui(amenages(c1), amenages(c2))});
    if (Rencontre(d, FamillePoidsPedagogiques())) {
        r << Ligne({T(InterpretationEchec_RS_AugmenterLimitesPoids), QString()});
        r << Ligne({T(InterpretationEchec_RS_DiminuerPoids), QString()});
    }
    r << Ligne({T(InterpretationEchec_RS_DiminuerDureeCoursCommuns), du1,
                T(InterpretationEchec_RS_Et), du2});
    return r;
}

// --- one course ---

QString TInterpretationEchecCoursNonPlacable::GetNomRessource() const {
    TypeCours *cours = nullptr;
    // In this class FNumeroXi is a course number, not a resource number. A course that is no
    // longer in the base gives an empty paragraph, so the caller still gets valid markup.
    if (!FXiBase.XiCours->TrouverArticle(FEchec->FNumeroXi, cours))
        return QStringLiteral("<p></p>");
    QString t;
    if (cours->Parente == CoursFils)
        t = T(InterpretationEchec_RS_CoursFils);
    else if (FXiBase.XiCours->NombreCoursFils(FEchec->FNumeroXi) >= 2)
        t = T(InterpretationEchec_RS_CoursComplexe);
    else
        t = T(InterpretationEchec_RS_CoursSimple);
    // Course durations are in whole places, while DureeEnTexte expects half places. A duration of
    // 3 is passed as 6 and shown as 3 places.
    t += u' ' + DureeEnTexte(2 * cours->Duree);
    if (cours->Parente == CoursFils) {
        TypeCours *pere = nullptr;
        // The parent's duration is shown in brackets only if the parent is found; otherwise the
        // child is described without it.
        if (FXiBase.XiCours->TrouverArticle(cours->NumeroCoursPere, pere))
            t += QStringLiteral(" (") + T(InterpretationEchec_RS_Pere) + u' ' +
                 DureeEnTexte(2 * pere->Duree) + u')';
    }
    // A course held every week shows no period. For the others, whatever is neither week A nor
    // week B is labelled "Quinzaine".
    if (cours->Periode != TypeGenrePeriode::SemaineAB)
        t += QStringLiteral(", ") +
             T(cours->Periode == TypeGenrePeriode::SemaineA   ? InterpretationEchec_RS_SemaineA
               : cours->Periode == TypeGenrePeriode::SemaineB ? InterpretationEchec_RS_SemaineB
                                                              : InterpretationEchec_RS_Quinzaine);
    QString s;
    // The display queries may be absent, in which case the line stops after the duration and
    // period. The separator between teachers and the remaining text is added only when both exist,
    // which avoids a dangling comma.
    if (const TRequetesVisuCours *visu = FXiBase.RequetesVisuCours) {
        const QString profs = visu->StrNomsProfsDeCoursSurDomaine(
            FEchec->FNumeroXi, FEchec->FDomaine, MNP_Nom_Prenom, false, QStringLiteral(", "));
        const QString texte = visu->StrCours(FEchec->FNumeroXi, FEchec->FDomaine, Partie_Nom, false,
                                             QStringLiteral(", "), false);
        s = profs + (!profs.isEmpty() && !texte.isEmpty() ? QStringLiteral(", ") : QString()) +
            texte;
    }
    if (!s.isEmpty()) t += QStringLiteral(" : ") + s;
    // The whole line was assembled as raw text and is escaped once here. Pieces added above must
    // stay unescaped, so NomDeRessource would not fit there.
    return QStringLiteral("<p>") + EncoderEntitesSgml(t, false) + QStringLiteral("</p>");
}

QString TInterpretationEchecCoursNonPlacable::GetDescription() const {
    // Occupied places are set aside: the sentence lists the causes tied to the course itself, and
    // "du fait" is added only if something remains.
    const TypeDiagnostics e = FEchec->FDiagnostics - FamilleOccupation();
    QString t = T(InterpretationEchec_RS_CoursNePeutPas);
    if (!e.EstVide()) t += u' ' + T(InterpretationEchec_RS_DuFait);
    if (e.Contient(DiagRecreation)) t += u' ' + T(InterpretationEchec_RS_DesRecreations);
    if (Rencontre(e, FamilleDemiPension())) t += u' ' + T(InterpretationEchec_RS_DeLaDemiPension);
    // Computed on the reduced set e, unlike the suggestions, which use Presence().
    switch (TVerificateurEchecAcces::PresenceIndisponibilites(e)) {
    case eVIndispoCoursSeulement: t += u' ' + T(InterpretationEchec_RS_DesIndispoDuCours); break;
    case eVIndispoRessourcesSeulement:
        t += u' ' + T(InterpretationEchec_RS_DesIndispoDesRessources);
        break;
    case eVIndispoCoursEtRessources:
        t += u' ' + T(InterpretationEchec_RS_DesIndispoCoursEtRessources);
        break;
    default: break;
    }
    // Each cause ends with a comma, so the last one is turned into the full stop: "…du fait des
    // récréations, de la demi-pension." With no cause the text has no final comma, and the stop is
    // appended.
    if (t.endsWith(u','))
        t[t.size() - 1] = u'.';
    else
        t += u'.';
    return t;
}

QStringList TInterpretationEchecCoursNonPlacable::GetSuggestions() const {
    QStringList r;
    if (FEchec->FDiagnostics.Contient(DiagRecreation))
        r << Ligne({T(InterpretationEchec_RS_PermettreRecreations)});
    // Stays null when no unavailability was found, and the matching suggestion is then left out.
    const TChaineRessource *qui = nullptr;
    switch (Presence()) {
    case eVIndispoCoursSeulement: qui = &InterpretationEchec_RS_DuCoursSeul; break;
    case eVIndispoRessourcesSeulement: qui = &InterpretationEchec_RS_DeSesRessources; break;
    case eVIndispoCoursEtRessources: qui = &InterpretationEchec_RS_DuCoursOuSesRessources; break;
    default: break;
    }
    if (qui) r << Ligne({T(InterpretationEchec_RS_DiminuerIndispo), T(*qui)});
    // Shortening or splitting the course is always offered, whatever the cause, so there is at
    // least one way forward to show.
    r << Ligne({T(InterpretationEchec_RS_DiminuerDureeDuCours)});
    r << Ligne({T(InterpretationEchec_RS_ScinderCours)});
    return r;
}

QString TInterpretationEchecCoursNonPlacable::GetDetailHTML() const {
    // With one course there is no course count and no placeable share to show, so the base layout
    // is replaced by its duration alone.
    return QStringLiteral("<p>%1 %2</p>")
        .arg(T(InterpretationEchec_RS_DureeAPlacer), DureeEnTexte(FEchec->FCharge));
}

TypeEnsembleCardinal TInterpretationEchecCoursNonPlacable::CoursAExtraire() const {
    // Returns the tested course itself and does not look at the record's list of courses to place.
    return TypeEnsembleCardinal::Create({FEchec->FNumeroXi});
}

// --- a class under its subject constraints ---

QString TInterpretationEchecMatiere::GetNomRessource() const {
    // Labels are escaped one by one before joining, as the result is placed directly between
    // paragraph tags.
    QStringList noms;
    for (const uint32_t m : FEchec->FTabNumeroMatiere)
        noms << EncoderEntitesSgml(FXiBase.XiMatiere->GetLibelle(m), false);
    // The class parts are added without testing the mode, since CreerInterpretation builds this
    // object for the subject test alone. The line is still empty if no part is recorded.
    return TInterpretationEchec::GetNomRessource() + LignePartiesDeClasse() +
           QStringLiteral("<p>") + T(InterpretationEchec_RS_Matieres) + u' ' +
           noms.join(QStringLiteral(", ")) + QStringLiteral("</p>");
}

QString TInterpretationEchecMatiere::GetDescription() const {
    // The subject follows the number of service resources: the class alone, the class crossed with
    // one teacher, or the class with the unavailability shared by several teachers.
    const TChaineRessource &sujet = ModeRessource() == 0 ? InterpretationEchec_RS_ContraintesClasse
                                    : ModeRessource() == 1
                                        ? InterpretationEchec_RS_ContraintesCroisees
                                        : InterpretationEchec_RS_ContraintesEtIndispoProfs;
    return T(sujet) + u' ' + T(InterpretationEchec_RS_NePermettentPas) + u' ' +
           T(InterpretationEchec_RS_PlacementDeTous);
}

QStringList TInterpretationEchecMatiere::GetSuggestions() const {
    // The complement is left out of every line here, hence the empty second pieces and the false
    // passed to AjouterSuggestionsLimites.
    QStringList r{Ligne({T(InterpretationEchec_RS_ContraintesMoinsContraignantes), QString()})};
    if (Presence() == eVIndispoCoursSeulement)
        r << Ligne({T(InterpretationEchec_RS_DiminuerIndispoCours), QString()});
    else if (Presence() != eVIndispoAucune)
        r << Ligne({T(InterpretationEchec_RS_DiminuerIndispo), QString()});
    AjouterSuggestionsLimites(r, QString(), false);
    r << Ligne({T(InterpretationEchec_RS_DiminuerDureeCours), QString()});
    return r;
}

// --- a group of courses ---

TInterpretationEchecDispoClique::TInterpretationEchecDispoClique(
    TBaseViVur &AXiBase, const TypeEnsembleCardinal &ACours,
    const TypeEnsembleRessourceEx &ARessourcesEx, TypeDomaine ADomaine, TypeGenrePeriode APeriode,
    uint32_t ADureeCharge, uint32_t ADureePlacable)
    : TInterpretationEchec(AXiBase, nullptr), FCours(ACours), FRessourcesEx(ARessourcesEx),
      FDomaine(ADomaine), FPeriode(APeriode), FDureeCharge(ADureeCharge),
      FDureePlacable(ADureePlacable) {}

// Works from the resources given to the constructor, because the base version reads the record,
// which is null in this class.
QString TInterpretationEchecDispoClique::GetNomRessource() const {
    QStringList noms;
    for (const TypeRessourceEx &r : FRessourcesEx) {
        const QString nom =
            StrNomRessource(FXiBase, GenreRessourceDeGenreEx(r.Genre), r.Numero).trimmed();
        // A resource whose name is blank is skipped, so the list shows no empty entry between two
        // commas.
        if (!nom.isEmpty()) noms << EncoderEntitesSgml(nom, false);
    }
    return QStringLiteral("<p>") + noms.join(QStringLiteral(", ")) + QStringLiteral("</p>");
}

QString TInterpretationEchecDispoClique::GetDescription() const {
    return T(InterpretationEchec_RS_PlageCommune);
}

QString TInterpretationEchecDispoClique::GetDetailHTML() const {
    // Both durations are in whole places and are doubled for DureeEnTexte.
    QString a = DureeEnTexte(2 * FDureeCharge), p = DureeEnTexte(2 * FDureePlacable);
    // The shortfall is capped at zero: a load of 6 with 4 placeable leaves 2 places, and a load of
    // 5 with 7 placeable leaves 0 instead of wrapping around in unsigned arithmetic.
    const QString n = DureeEnTexte(2 * (FDureeCharge - std::min(FDureeCharge, FDureePlacable)));
    // Only a single week is worth mentioning beside the load and the placeable duration; the other
    // periods leave the figures bare. The shortfall gets no suffix in either case.
    if (FPeriode == TypeGenrePeriode::SemaineA || FPeriode == TypeGenrePeriode::SemaineB) {
        const QString periode =
            T(FPeriode == TypeGenrePeriode::SemaineA ? InterpretationEchec_RS_SemaineA
                                                     : InterpretationEchec_RS_SemaineB);
        a = QStringLiteral("%1 (%2)").arg(a, periode);
        p = QStringLiteral("%1 (%2)").arg(p, periode);
    }
    return Detail(uint32_t(FCours.Count()), a, p, n);
}

QStringList TInterpretationEchecDispoClique::GetSuggestions() const {
    // The list is fixed: no diagnostics are available to sort the causes, so all three ways of
    // freeing time are offered together.
    return {
        Ligne({T(InterpretationEchec_RS_DiminuerIndispo), T(InterpretationEchec_RS_DesRessources)}),
        Ligne({T(InterpretationEchec_RS_DiminuerIndispoCoursCommuns), QString()}),
        Ligne({T(InterpretationEchec_RS_DiminuerDureeCours), QString()})};
}
