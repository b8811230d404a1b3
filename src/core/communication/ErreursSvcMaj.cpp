/*
 * Gives the update service's error results their stored form and their text. A generated pair of
 * methods writes and reads the TErreur part, then the fields of the class, in one fixed order.
 * GetMessage later puts those fields into a translatable sentence, so the text itself is never
 * among the fields stored here. DeclarerErreursSvcMaj declares the metadata of these classes.
 */
#include "core/communication/ErreursSvcMaj.h"

#include "core/communication/EvenementsSvcMaj.h"
#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

// The placeholders are filled from left to right, %s by a text and %d by an integer, so a change
// to a sentence must keep their order in step with the GetMessage that uses it.
TAV_RESSOURCE(ErreursSvcMaj, RS_VersionIncorrecte_S, "La version %s n'est pas disponible.")
TAV_RESSOURCE(ErreursSvcMaj, RS_VersionEnCours_S,
              "La version %s est déjà en cours de téléchargement.")
TAV_RESSOURCE(ErreursSvcMaj, RS_EspaceDisqueInsuffisant_SD,
              "Le téléchargement a été annulé. La place disponible sur le lecteur %s est "
              "insuffisante (%d Mo restants).")
TAV_RESSOURCE(ErreursSvcMaj, RS_TypeMimeNonValide, "Le Type Mime n'est pas valide : %s")
TAV_RESSOURCE(ErreursSvcMaj, RS_FichierNonSigne,
              "Le fichier reçu n'est pas correctement signé. Code Erreur : %s")
TAV_RESSOURCE(ErreursSvcMaj, RS_ErreurInstallation,
              "Au moins un processus en exécution empêche le lancement de l'installation. %s")
TAV_RESSOURCE(ErreursSvcMaj, RS_ErreurSignature,
              "Le service de mise à jour ne peut pas vérifier les signatures numériques des "
              "exécutables qu'il télécharge sur ce poste. Veuillez effectuer les mises à jour "
              "Windows.")

namespace {
// The sentence is loaded at each call rather than kept, and the arguments go to Format in the
// order given.
template <class... A> QString Texte(const TChaineRessource &ARessource, const A &...AArguments) {
    return Format(ChargerChaineRessourceTraduite(ARessource), AArguments...);
}
} // namespace

// Each form: the TErreur part, then the class's own fields in order.
#define TAV_DETAIL_FORME(CLASSE, ECRIRE, LIRE)                                                     \
    void CLASSE::Serialiser(IFormatter *AFormateur, TClass AFormat) {                              \
        TErreur::Serialiser(AFormateur, AFormat);                                                  \
        ECRIRE;                                                                                    \
    }                                                                                              \
    void CLASSE::Deserialiser(IFormatter *AFormateur, TClass AFormat) {                            \
        TErreur::Deserialiser(AFormateur, AFormat);                                                \
        LIRE;                                                                                      \
    }

// The reading expression must follow the writing one field by field, because the form carries no
// field names. Where a class has two fields, the comma operator runs them from left to right, and
// the outer parentheses keep the pair a single macro argument.
TAV_DETAIL_FORME(TSvcMajErreurVersionInexistante, AFormateur->WriteString(Version),
                 Version = AFormateur->ReadString())
TAV_DETAIL_FORME(TSvcMajErreurVersionEnCours, AFormateur->WriteString(Version),
                 Version = AFormateur->ReadString())
TAV_DETAIL_FORME(TSvcMajErreurConnecWinHttp, AFormateur->WriteLongInt(Code),
                 Code = AFormateur->ReadLongInt())
TAV_DETAIL_FORME(TSvcMajErreurPlaceDisqueInsuffisante,
                 (AFormateur->WriteLongInt(PlaceLibreMo), AFormateur->WriteString(Lecteur)),
                 (PlaceLibreMo = AFormateur->ReadLongInt(), Lecteur = AFormateur->ReadString()))
TAV_DETAIL_FORME(TSvcMajErreurTypeMimeNonValide,
                 (AFormateur->WriteString(TypeMime), AFormateur->WriteString(TexteSecondaire)),
                 (TypeMime = AFormateur->ReadString(), TexteSecondaire = AFormateur->ReadString()))
TAV_DETAIL_FORME(TSvcMajErreurFichierNonSigne, AFormateur->WriteString(CodeErreur),
                 CodeErreur = AFormateur->ReadString())
TAV_DETAIL_FORME(TSvcMajErreurInstallation, AFormateur->WriteString(Detail),
                 Detail = AFormateur->ReadString())
#undef TAV_DETAIL_FORME

QString TSvcMajErreurVersionInexistante::GetMessage() {
    return Texte(ErreursSvcMaj_RS_VersionIncorrecte_S, Version);
}

QString TSvcMajErreurVersionEnCours::GetMessage() {
    return Texte(ErreursSvcMaj_RS_VersionEnCours_S, Version);
}

// A temporary event is built from the code just for its sentence, so the error and the journal use
// the same words.
QString TSvcMajErreurConnecWinHttp::GetMessage() {
    return Creer<TEvenementErrConnecWinHttp>(Code)->GetMessage();
}

// The text takes the drive first although the free space is stored first: with "C:" and 120 it
// speaks of drive C: and ends with "(120 Mo restants)".
QString TSvcMajErreurPlaceDisqueInsuffisante::GetMessage() {
    return Texte(ErreursSvcMaj_RS_EspaceDisqueInsuffisant_SD, Lecteur, PlaceLibreMo);
}

// Only the type appears in the sentence; the second text is left to callers of GetTexteSecondaire.
QString TSvcMajErreurTypeMimeNonValide::GetMessage() {
    return Texte(ErreursSvcMaj_RS_TypeMimeNonValide, TypeMime);
}

QString TSvcMajErreurFichierNonSigne::GetMessage() {
    return Texte(ErreursSvcMaj_RS_FichierNonSigne, CodeErreur);
}

QString TSvcMajErreurInstallation::GetMessage() {
    return Texte(ErreursSvcMaj_RS_ErreurInstallation, Detail);
}

QString TSvcMajErreurSignature::GetMessage() { return Texte(ErreursSvcMaj_RS_ErreurSignature); }

// The list is kept by hand, so a new error class needs its own line here.
void DeclarerErreursSvcMaj() {
    TSvcMajErreurVersionInexistante::DeclarerMetaInfoClasse();
    TSvcMajErreurConnecWinHttp::DeclarerMetaInfoClasse();
    TSvcMajErreurInstallation::DeclarerMetaInfoClasse();
    TSvcMajErreurVersionEnCours::DeclarerMetaInfoClasse();
    TSvcMajErreurTypeMimeNonValide::DeclarerMetaInfoClasse();
    TSvcMajErreurFichierNonSigne::DeclarerMetaInfoClasse();
    TSvcMajErreurPlaceDisqueInsuffisante::DeclarerMetaInfoClasse();
    TSvcMajErreurSignature::DeclarerMetaInfoClasse();
}
