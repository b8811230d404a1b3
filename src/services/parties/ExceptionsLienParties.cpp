/*
 * Defines the errors raised when two class parts cannot be linked or unlinked, in a form that can
 * be written to a stream and rebuilt from it. The root class holds the table of parts and the two
 * part numbers; subclasses add a list of groups or courses with its table, then a list of weeks.
 * Each level writes its parent's data first and reads it back in the same order. Since numbers are
 * converted to identifiers on writing and back on reading, a table always travels before the
 * identifiers that depend on it. Macros produce the constructors that differ only by their text.
 */
#include "services/parties/ExceptionsLienParties.h"

#include "services/socle/ContexteService.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/ChaineRessource.h"

// The macros further down build the full names of these resources by pasting the RS_ part onto
// ServiceVuz_GestionParties_, so a search for a full name does not find every use. The texts are
// given without part numbers, which MessageLien appends.
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_MemePartie,
              "Impossible de lier une partie avec elle-même")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_PasMemeClasse,
              "Impossible de liées des parties de classes différentes")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_GAEV,
              "On ne peut pas lier 2 parties GAEV d'une même partition")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_GroupeCommun,
              "Impossible de lier des parties ayant des groupes communs")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_CoursNormauxCommuns,
              "Impossible de lier deux parties ayant des cours en commun")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_CoursNormauxSimultanes,
              "Impossible de lier deux parties ayant des cours en même temps")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_CoursSubstitutsCommuns,
              "Impossible de lier deux parties ayant des cours de substitution en commun")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_CoursSubstitutsSimultanes,
              "Impossible de lier deux parties ayant des cours de substitution en même temps, ou "
              "un cours de substitution en même temps qu'un cours normal")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_SuppressionLienGAEV,
              "Impossible de supprimer ou rendre non obligatoire un lien d'une partie GAEV avec "
              "une autre partie de sa classe (hors partition)")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_ObligatoireSansGAEV,
              "2 parties non GAEV ne doivent pas avoir de lien obligatoire")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_Inexistants,
              "Les 2 parties ne sont pas liées, cette exception peut être ignorée")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_Asymetrique,
              "Le lien entre les parties ne sont pas symétriques")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_LienDefaut,
              "Impossible de créer les liens par défaut pour la partie")
TAV_RESSOURCE(ServiceVuz_GestionParties, RS_GAPEleve,
              "On ne peut pas lier une partie de type \"élève\"")

namespace {

// Parts 12 and 15 give the text followed by " (12 et 15)". The arg() calls bind before the +, so
// they act on the suffix alone and a percent sign in a translated text is left as it is.
QString MessageLien(const QString &ATexte, uint32_t APartie1, uint32_t APartie2) {
    return ATexte + QStringLiteral(" (%1 et %2)").arg(APartie1).arg(APartie2);
}

} // namespace

EErreurLienParties::EErreurLienParties(const QString &AMessage)
    : EExceptionSerialisable(AMessage) {}

// The numbers are needed twice: in the message for the reader, and in the fields for code that
// handles the error. The message is composed here once; the conversions made by Serialiser concern
// the fields, not the numbers already in the text.
EErreurLienParties::EErreurLienParties(const TBaseViVur &ABase, uint32_t APartie1,
                                       uint32_t APartie2, const QString &ATexte)
    : EExceptionSerialisable(MessageLien(ATexte, APartie1, APartie2)),
      FParties(ABase.XiPartieDeClasse), FPartie1(APartie1), FPartie2(APartie2) {}

// Writes the parent's data, the table of parts, then the identifiers of the first and second part.
// Deserialiser must be changed along with any change to this order.
void EErreurLienParties::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    EcrireTableCS(AFormateur, FParties);
    // Identifiers are written instead of numbers, so that the reader can find its own number for
    // the same part.
    AFormateur->WriteCardinal(IdentDeNumeroCS(FParties, FPartie1));
    AFormateur->WriteCardinal(IdentDeNumeroCS(FParties, FPartie2));
}

void EErreurLienParties::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    // The table has to be known first, because the two conversions below look the identifiers up
    // in it.
    FParties = LireTableCS(AFormateur);
    // The two reads stand in separate statements, which fixes their order: first part, then
    // second.
    FPartie1 = NumeroDeIdentCS(FParties, AFormateur->ReadCardinal());
    FPartie2 = NumeroDeIdentCS(FParties, AFormateur->ReadCardinal());
}

// Defines a constructor that takes just the base and the two parts and adds the translated text.
// The text is loaded when the error is created, not at start-up. TEXTE is the RS_ name without its
// prefix, and PARENT must have a constructor taking the text last.
#define TAV_DEFINIR_ERREUR_LIEN(CLASSE, PARENT, TEXTE)                                             \
    CLASSE::CLASSE(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2)                  \
        : PARENT(ABase, APartie1, APartie2,                                                        \
                 ChargerChaineRessourceTraduite(ServiceVuz_GestionParties_##TEXTE)) {}

// These errors add no data to the root class, so they need no serialisation methods here; their
// class and message are what tell them apart.
TAV_DEFINIR_ERREUR_LIEN(EErreurLienPartiesMemePartie, EErreurLienParties, RS_MemePartie)
TAV_DEFINIR_ERREUR_LIEN(EErreurLienPartiespasMemeClasse, EErreurLienParties, RS_PasMemeClasse)
TAV_DEFINIR_ERREUR_LIEN(EErreurLienPartiesGAEV, EErreurLienParties, RS_GAEV)
TAV_DEFINIR_ERREUR_LIEN(EErreurLienPartiesGAPEleve, EErreurLienParties, RS_GAPEleve)
TAV_DEFINIR_ERREUR_LIEN(EErreurSuppressionLienPartiesGAEV, EErreurLienParties,
                        RS_SuppressionLienGAEV)
TAV_DEFINIR_ERREUR_LIEN(EErreurLienPartiesObligatoireSansGAEV, EErreurLienParties,
                        RS_ObligatoireSansGAEV)
TAV_DEFINIR_ERREUR_LIEN(EErreurLienPartiesInexistants, EErreurLienParties, RS_Inexistants)
TAV_DEFINIR_ERREUR_LIEN(EErreurLienPartiesAsymetrique, EErreurLienParties, RS_Asymetrique)
TAV_DEFINIR_ERREUR_LIEN(EErreurLienDefautPartie, EErreurLienParties, RS_LienDefaut)

#undef TAV_DEFINIR_ERREUR_LIEN

EErreurLienPartiesAvecNumeros::EErreurLienPartiesAvecNumeros(const TBaseViVur &ABase,
                                                             uint32_t APartie1, uint32_t APartie2,
                                                             const QString &ATexte,
                                                             TXiClientServeur_ *ATable,
                                                             const QList<uint32_t> &ANumeros)
    : EErreurLienParties(ABase, APartie1, APartie2, ATexte), FTable(ATable), FNumeros(ANumeros) {}

// Adds to the root's data a table, a count and that many identifiers. An empty list writes the
// count 0 and no identifier.
void EErreurLienPartiesAvecNumeros::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EErreurLienParties::Serialiser(AFormateur, AFormat);
    EcrireTableCS(AFormateur, FTable);
    AFormateur->WriteLongInt(int32_t(FNumeros.size()));
    // All the numbers are converted through FTable, so a list must hold numbers from one table,
    // the one given to the constructor.
    for (const uint32_t n : FNumeros) AFormateur->WriteCardinal(IdentDeNumeroCS(FTable, n));
}

// Rebuilds the list in the order in which it was written, using the table read just before it.
void EErreurLienPartiesAvecNumeros::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EErreurLienParties::Deserialiser(AFormateur, AFormat);
    FTable = LireTableCS(AFormateur);
    // The count comes from the stream, so it is read through the bounded reader before it drives
    // the loop. The 4 matches the bytes of one uint32_t identifier; it would have to change if the
    // items were written in another width.
    const int32_t n = LireNombreBorne(AFormateur, 4);
    // Drops what the object already held; without this, reading into a filled object would append
    // to the old numbers.
    FNumeros.clear();
    for (int32_t i = 0; i < n; ++i)
        FNumeros.append(NumeroDeIdentCS(FTable, AFormateur->ReadCardinal()));
}

// Pairs the list with XiGroupe, so AGroupes must hold group numbers; course numbers would be
// converted through the wrong table.
EErreurLienPartiesGroupeCommun::EErreurLienPartiesGroupeCommun(const TBaseViVur &ABase,
                                                               uint32_t APartie1, uint32_t APartie2,
                                                               const QList<uint32_t> &AGroupes)
    : EErreurLienPartiesAvecNumeros(
          ABase, APartie1, APartie2,
          ChargerChaineRessourceTraduite(ServiceVuz_GestionParties_RS_GroupeCommun), ABase.XiGroupe,
          AGroupes) {}

// Pairs the list with XiCours for the whole branch of course errors, so its subclasses supply only
// a text and the course numbers.
EErreurLienPartiesCours::EErreurLienPartiesCours(const TBaseViVur &ABase, uint32_t APartie1,
                                                 uint32_t APartie2, const QString &ATexte,
                                                 const QList<uint32_t> &ACours)
    : EErreurLienPartiesAvecNumeros(ABase, APartie1, APartie2, ATexte, ABase.XiCours, ACours) {}

// Same idea as the earlier macro, with a list of courses added and the parent fixed to
// EErreurLienPartiesCours.
#define TAV_DEFINIR_ERREUR_LIEN_COURS(CLASSE, TEXTE)                                               \
    CLASSE::CLASSE(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2,                  \
                   const QList<uint32_t> &ACours)                                                  \
        : EErreurLienPartiesCours(                                                                 \
              ABase, APartie1, APartie2,                                                           \
              ChargerChaineRessourceTraduite(ServiceVuz_GestionParties_##TEXTE), ACours) {}

// The first is for courses that the two parts share, the second for different courses held at the
// same time.
TAV_DEFINIR_ERREUR_LIEN_COURS(EErreurLienPartiesCoursNormauxCommuns, RS_CoursNormauxCommuns)
TAV_DEFINIR_ERREUR_LIEN_COURS(EErreurLienPartiesCoursNormauxSimultanes, RS_CoursNormauxSimultanes)

#undef TAV_DEFINIR_ERREUR_LIEN_COURS

EErreurLienPartiesCoursSubstituts::EErreurLienPartiesCoursSubstituts(
    const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2, const QString &ATexte,
    const QList<uint32_t> &ACours, const QList<TypeDomaine> &ASemaines)
    : EErreurLienPartiesCours(ABase, APartie1, APartie2, ATexte, ACours), FSemaines(ASemaines) {}

// Writes the weeks after everything the parent classes write. With two courses and one week, the
// lists come out as 2, two course identifiers, 1, then one 64-bit value. The weeks have a count of
// their own and do not rely on that of the courses.
void EErreurLienPartiesCoursSubstituts::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EErreurLienPartiesCours::Serialiser(AFormateur, AFormat);
    AFormateur->WriteLongInt(int32_t(FSemaines.size()));
    // A set of weeks goes out as its raw 64-bit value: it refers to no table, so there is nothing
    // to convert.
    for (const TypeDomaine d : FSemaines) AFormateur->WriteUInt64(uint64_t(d));
}

// Reads the weeks once the parent has consumed the courses; starting earlier would take the course
// data for a week count.
void EErreurLienPartiesCoursSubstituts::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EErreurLienPartiesCours::Deserialiser(AFormateur, AFormat);
    // The item width is 8 here, to match the 64-bit values, against 4 for the identifiers in the
    // parent.
    const int32_t n = LireNombreBorne(AFormateur, 8);
    FSemaines.clear();
    for (int32_t i = 0; i < n; ++i) {
        // Built directly from the bits read, so the value is not known to be a proper set of weeks
        // until the next test.
        const TypeDomaine d(AFormateur->ReadUInt64());
        // Refuses the stream at the first value that is not a valid set of weeks. The parent's
        // fields and the weeks read before it have been filled by then, so an object whose reading
        // threw must not be used.
        if (!d.EstValide()) throw Exception(MessageErreurLectureFlux());
        FSemaines.append(d);
    }
}

// Takes the courses and the weeks; in this branch too, the text is the one thing that changes from
// class to class.
#define TAV_DEFINIR_ERREUR_LIEN_SUBSTITUTS(CLASSE, TEXTE)                                          \
    CLASSE::CLASSE(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2,                  \
                   const QList<uint32_t> &ACours, const QList<TypeDomaine> &ASemaines)             \
        : EErreurLienPartiesCoursSubstituts(                                                       \
              ABase, APartie1, APartie2,                                                           \
              ChargerChaineRessourceTraduite(ServiceVuz_GestionParties_##TEXTE), ACours,           \
              ASemaines) {}

// As for normal courses, one error is for shared courses and the other for simultaneous ones,
// whose text also covers a substitute course at the same time as a normal one.
TAV_DEFINIR_ERREUR_LIEN_SUBSTITUTS(EErreurLienPartiesCoursSubstitutsCommuns,
                                   RS_CoursSubstitutsCommuns)
TAV_DEFINIR_ERREUR_LIEN_SUBSTITUTS(EErreurLienPartiesCoursSubstitutsSimultanes,
                                   RS_CoursSubstitutsSimultanes)

#undef TAV_DEFINIR_ERREUR_LIEN_SUBSTITUTS

void DeclarerErreursLienParties() {
    // Declares the meta-information of all the error classes defined above. Parents come before
    // the classes derived from them, and a new error class needs its own line here.
    EErreurLienParties::DeclarerMetaInfoClasse();
    EErreurLienPartiesMemePartie::DeclarerMetaInfoClasse();
    EErreurLienPartiespasMemeClasse::DeclarerMetaInfoClasse();
    EErreurLienPartiesGAEV::DeclarerMetaInfoClasse();
    EErreurLienPartiesGAPEleve::DeclarerMetaInfoClasse();
    EErreurSuppressionLienPartiesGAEV::DeclarerMetaInfoClasse();
    EErreurLienPartiesObligatoireSansGAEV::DeclarerMetaInfoClasse();
    EErreurLienPartiesInexistants::DeclarerMetaInfoClasse();
    EErreurLienPartiesAsymetrique::DeclarerMetaInfoClasse();
    EErreurLienDefautPartie::DeclarerMetaInfoClasse();
    // The intermediate classes are declared as well as the final ones, here and for
    // EErreurLienPartiesCours and EErreurLienPartiesCoursSubstituts, so no level of the hierarchy
    // is left out.
    EErreurLienPartiesAvecNumeros::DeclarerMetaInfoClasse();
    EErreurLienPartiesGroupeCommun::DeclarerMetaInfoClasse();
    EErreurLienPartiesCours::DeclarerMetaInfoClasse();
    EErreurLienPartiesCoursNormauxCommuns::DeclarerMetaInfoClasse();
    EErreurLienPartiesCoursNormauxSimultanes::DeclarerMetaInfoClasse();
    EErreurLienPartiesCoursSubstituts::DeclarerMetaInfoClasse();
    EErreurLienPartiesCoursSubstitutsCommuns::DeclarerMetaInfoClasse();
    EErreurLienPartiesCoursSubstitutsSimultanes::DeclarerMetaInfoClasse();
}
