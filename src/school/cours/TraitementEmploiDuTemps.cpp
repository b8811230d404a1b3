/*
 * Turns the refusal codes of timetable operations into text and gathers them into reports.
 * Messages pairs codes with sentences by position, and PourChaqueCode walks a set of codes in
 * ascending order for the functions that write text or fill lists. The lists come in two shapes:
 * one groups the indices of refused operations under their code, the other keeps a separate entry
 * per refusal with its course, resource and room. FusionnerRefus joins two grouped lists, and
 * CodesDeRefusMultiple reduces one to its bare set of codes. No function keeps state between
 * calls.
 */
#include "school/cours/TraitementEmploiDuTemps.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/socle/ChaineRessource.h"

#include <array>

namespace {
// The order of these declarations has no effect on which code shows which sentence; the Messages
// table below decides that by naming them one by one.
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusOK, "OK")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCoursInexistant, "cours inexistant")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCoursCloture,
              "cours clotûré ou semaine complète fériée")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCoursClotureSeul, "cours clotûré")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCoursClotureCycle,
              "cours clotûré ou cycle complet férié")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_ResusCoursVerouille, "cours vérouillé")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCoursFixePartiellementCloture,
              "cours fixe partiellement clotûré")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCoursFils,
              "opération impossible sur une séance d'enseignement")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCoursNonPere,
              "opération non admise sur cours non père")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCoursNonPlace,
              "opération non admise sur cours non placé")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCoursPlace, "opération non admise sur cours placé")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusReferenceInvalide, "référence invalide")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCourNonSimple,
              "opération non admise sur cours complexe")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCorrectionReferencement,
              "suppression refusée car suppression référent refusée")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusSuperposition, "Conflit sur les cours.")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusConditionsSpecifiques,
              "il y a des conditions spécifiques à cette opération")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusPlacementInvalide,
              "le placement résultant serait impossible/interdit")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCoEnseignement,
              "opération impossible avec statut coenseignement")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusMultiplicite,
              "résultat violerait une contrainte de multiplicité")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusDomaineInvalide, "domaine invalide")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusCalendrierIncompatible,
              "incompatibilité de calendriers")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusSuperpositionMemeCours,
              "ressource deux fois dans le cours")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusGroupeInvalide, "groupe sans composante")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusTransaction, "refus transaction")
TAV_RESSOURCE(
    TraitementEmploiDuTemps, RS_RefusCorrectionFils,
    "La répercussion de cette opération sur les séances d'enseignement n'a pas pu être effectuée")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusGroupeIndivisible,
              "opération interdite sur composante, à faire via groupe entier")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusPartiel,
              "opération incomplète due à pb sur une des sous-opérations")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusOperationComposante,
              "opération sur groupe refusée car désynchronisation groupes/composantes")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusStatusCours, "statut cours incompatible")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_refusFractionnement, "fractionnement refusé")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusTropAgencements, "désancrage séances refusé")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusFairePlaceSubstitut,
              "impossible de forcer la place pour le substitut")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusGaevIncompatible,
              "Incompatibilité avec l'accompagnement personnalisé")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_CoursADejaUneSalle, "Le cours a déjà une salle")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_ProfSansSallePreferentielle,
              "Le professeur n'a pas de salle préférentielle")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_CoursSansProf, "Le cours n'a pas de professeur")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_CoursSansClasse, "Le cours n'a pas de classe")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_ClasseSansProfesseurPrincipal,
              "La classe n'a pas de professeur principal")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusDateEffetAmbigue,
              "Cette opération est incompatible avec la date de début spécifiée")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusIndisponibilite, "Une ressource est indisponible")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusAnormal, "problème réseau")
TAV_RESSOURCE(TraitementEmploiDuTemps, RS_RefusNonImplemente, "problème non précisé")

// Code 40 shows the message of code 21.
constexpr std::array<const TChaineRessource *, NombreCodesRefus> Messages{
    &TraitementEmploiDuTemps_RS_RefusOK,
    &TraitementEmploiDuTemps_RS_RefusCoursInexistant,
    &TraitementEmploiDuTemps_RS_RefusCoursCloture,
    &TraitementEmploiDuTemps_RS_RefusCoursClotureSeul,
    &TraitementEmploiDuTemps_RS_RefusCoursClotureCycle,
    &TraitementEmploiDuTemps_RS_ResusCoursVerouille,
    &TraitementEmploiDuTemps_RS_RefusCoursFixePartiellementCloture,
    &TraitementEmploiDuTemps_RS_RefusCoursFils,
    &TraitementEmploiDuTemps_RS_RefusCoursNonPere,
    &TraitementEmploiDuTemps_RS_RefusCoursNonPlace,
    &TraitementEmploiDuTemps_RS_RefusCoursPlace,
    &TraitementEmploiDuTemps_RS_RefusReferenceInvalide,
    &TraitementEmploiDuTemps_RS_RefusCourNonSimple,
    &TraitementEmploiDuTemps_RS_RefusCorrectionReferencement,
    &TraitementEmploiDuTemps_RS_RefusSuperposition,
    &TraitementEmploiDuTemps_RS_RefusConditionsSpecifiques,
    &TraitementEmploiDuTemps_RS_RefusPlacementInvalide,
    &TraitementEmploiDuTemps_RS_RefusCoEnseignement,
    &TraitementEmploiDuTemps_RS_RefusMultiplicite,
    &TraitementEmploiDuTemps_RS_RefusDomaineInvalide,
    &TraitementEmploiDuTemps_RS_RefusCalendrierIncompatible,
    &TraitementEmploiDuTemps_RS_RefusSuperpositionMemeCours,
    &TraitementEmploiDuTemps_RS_RefusGroupeInvalide,
    &TraitementEmploiDuTemps_RS_RefusTransaction,
    &TraitementEmploiDuTemps_RS_RefusCorrectionFils,
    &TraitementEmploiDuTemps_RS_RefusGroupeIndivisible,
    &TraitementEmploiDuTemps_RS_RefusPartiel,
    &TraitementEmploiDuTemps_RS_RefusOperationComposante,
    &TraitementEmploiDuTemps_RS_RefusStatusCours,
    &TraitementEmploiDuTemps_RS_refusFractionnement,
    &TraitementEmploiDuTemps_RS_RefusTropAgencements,
    &TraitementEmploiDuTemps_RS_RefusFairePlaceSubstitut,
    &TraitementEmploiDuTemps_RS_RefusGaevIncompatible,
    &TraitementEmploiDuTemps_RS_CoursADejaUneSalle,
    &TraitementEmploiDuTemps_RS_ProfSansSallePreferentielle,
    &TraitementEmploiDuTemps_RS_CoursSansProf,
    &TraitementEmploiDuTemps_RS_CoursSansClasse,
    &TraitementEmploiDuTemps_RS_ClasseSansProfesseurPrincipal,
    &TraitementEmploiDuTemps_RS_RefusDateEffetAmbigue,
    &TraitementEmploiDuTemps_RS_RefusIndisponibilite,
    &TraitementEmploiDuTemps_RS_RefusSuperpositionMemeCours,
    &TraitementEmploiDuTemps_RS_RefusAnormal,
    &TraitementEmploiDuTemps_RS_RefusNonImplemente,
};

// Tests the values from 0 to 42 in turn, so the codes arrive in ascending order whatever order
// they were put in the set. The same AFaire object is called each time, which lets a lambda carry
// state from one code to the next, as the separator flag in MessagesCodesRefus does.
template <class F> void PourChaqueCode(const TypeRefus &ACodes, F &&AFaire) {
    for (int c = 0; c < NombreCodesRefus; ++c)
        if (ACodes.Contient(TypeCodeRefus(c))) AFaire(TypeCodeRefus(c));
}
} // namespace

bool TypeResultatPlacement::EstUnRefus() const {
    // Blocking conditions refuse the placement by themselves only when no course could be moved
    // away. With at least one entry in CousinsGenants they are not enough, and the codes decide.
    if (!ConditionsBloquantes.EstVide() && CousinsGenants.isEmpty()) return true;
    // Works on a copy, since Exclure changes the set and the result must keep its own codes.
    TypeRefus autres = Refus;
    // OK may sit in the set beside real refusals: {0} becomes empty and gives false, while {0, 14}
    // leaves {14} and gives true.
    autres.Exclure(CODE_REFUS_OK);
    return !autres.EstVide();
}

// The code is used directly as a position in Messages, so a code inserted in the enumeration needs
// its sentence inserted at the same place. A table left too short still compiles, because
// std::array fills the missing end with null pointers, and the bound below does not detect those.
QString MessageCodeRefus(TypeCodeRefus ACode) {
    // The last valid code is 42; a value from 43 up, possible through a cast from a number, gives
    // a null string instead of reading past the table.
    return size_t(ACode) < Messages.size() ? ChargerChaineRessourceTraduite(*Messages[ACode])
                                           : QString();
}

// Writes numbers rather than sentences, so the text does not depend on the translation. The
// separator follows every code, the last one included, unlike in MessagesCodesRefus.
QString TexteCodesRefus(const TypeRefus &ACodes) {
    QString r = QStringLiteral("[ ");
    PourChaqueCode(ACodes,
                   [&](TypeCodeRefus c) { r += QString::number(int(c)) + QStringLiteral(", "); });
    return r + QLatin1Char(']');
}

// OK is treated like the other codes and adds its own message. Codes 21 and 40 share a sentence,
// so a set holding both shows it twice. With the default separator the sentences run together
// without a space.
QString MessagesCodesRefus(const TypeRefus &ACodes, const QString &ASeparateur) {
    QString r;
    bool premier = true;
    PourChaqueCode(ACodes, [&](TypeCodeRefus c) {
        // The flag, rather than a test for an empty r, keeps the separator in place even if the
        // first message came out empty.
        if (!premier) r += ASeparateur;
        premier = false;
        r += MessageCodeRefus(c);
    });
    // An empty set leaves r untouched, so the caller gets a null string.
    return r;
}

// Drops the indices and keeps the codes: a list with 14 refused at 0 and 3, then 1 refused at 2,
// gives {1, 14}. An empty list gives an empty set.
TypeRefus CodesDeRefusMultiple(const TypeRefusMultiple &AListe) {
    TypeRefus r;
    for (const TypeRefusIndices &e : AListe) r.Inclure(e.CodeRefus);
    return r;
}

// Keeps one entry per code, in the order in which the codes were first refused. Starting from an
// empty list, adding (14, 0), (1, 2) and (14, 3) gives code 14 with {0, 3}, then code 1 with {2}.
void AjouterRefus(TypeRefusMultiple &AListe, TypeCodeRefus ACode, uint32_t AIndice) {
    for (TypeRefusIndices &e : AListe)
        if (e.CodeRefus == ACode) {
            // The index goes at the end without a check, so the list follows the order of the
            // calls and the same index added twice stays twice.
            e.IndicesRefuses.append(AIndice);
            return;
        }
    AListe.append({ACode, {AIndice}});
}

// The result tells whether ACodes held something, not whether an operation failed: a set with only
// OK adds an entry for code 0 and returns true. Callers who mean real refusals must exclude OK
// first.
bool AjouterRefusCodes(TypeRefusMultiple &AListe, const TypeRefus &ACodes, uint32_t AIndice) {
    PourChaqueCode(ACodes, [&](TypeCodeRefus c) { AjouterRefus(AListe, c, AIndice); });
    return !ACodes.EstVide();
}

// Only lists that meet under the same code are sorted and cleared of duplicates. If the target has
// 14 with {5, 0} and the source 14 with {0, 3}, the result is {0, 3, 5}; a source entry 1 with {4,
// 4} that the target lacks arrives as {4, 4}.
void FusionnerRefus(TypeRefusMultiple &ACible, const TypeRefusMultiple &ASource) {
    for (const TypeRefusIndices &s : ASource) {
        // Points into ACible and must not outlive this turn of the loop, because a later append
        // can move the entries.
        TypeRefusIndices *cible = nullptr;
        for (TypeRefusIndices &e : ACible)
            if (e.CodeRefus == s.CodeRefus) cible = &e;
        if (!cible) {
            ACible.append(s);
            continue;
        }
        // The union is built apart from the entry and replaces its list at the end, so the order
        // in which the target's indices were added is lost.
        TypeEnsembleCardinal u(cible->IndicesRefuses);
        u.Add(std::span<const uint32_t>(s.IndicesRefuses));
        cible->IndicesRefuses = u.Items();
    }
}

// Unlike AjouterRefus it looks for no existing entry: each call adds one, even when an identical
// one is already there.
void AjouterRefusModification(TypeRefusModificationRessources &AListe, TypeCodeRefus ACode,
                              uint32_t ACours, uint32_t ARessource, uint32_t ASalle) {
    // The fields are filled by position, and the three numbers have the same type, so swapping two
    // of them would compile. The order must stay that of the structure: code, course, resource,
    // room.
    AListe.append({ACode, ACours, ARessource, ASalle});
}

// Writes one entry per code with the same three numbers, so {1, 14} adds two entries, code 1
// first. The result follows the rule of AjouterRefusCodes: false only for an empty set, true even
// for OK alone.
bool AjouterRefusModificationCodes(TypeRefusModificationRessources &AListe, const TypeRefus &ACodes,
                                   uint32_t ACours, uint32_t ARessource, uint32_t ASalle) {
    PourChaqueCode(ACodes, [&](TypeCodeRefus c) {
        AjouterRefusModification(AListe, c, ACours, ARessource, ASalle);
    });
    return !ACodes.EstVide();
}
