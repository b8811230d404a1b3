/*
 * Translates a complementary teaching, and the level reached in it, into labels, and that level
 * into diploma points. Labels are found by position in tables of resource strings, points by a
 * switch. The level is a plain number, so the label tables and the switch must keep the same
 * meaning for 1, 2 and 3.
 */
#include "school/suivi/EnseignementComplement.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_EnseignementComplement, RS_Antiquite, "Langue et culture de l'Antiquité")
TAV_RESSOURCE(Type_EnseignementComplement, RS_Regionale, "Langue et culture régionales")
TAV_RESSOURCE(Type_EnseignementComplement, RS_DecouvertePro, "Découverte professionnelle")
TAV_RESSOURCE(Type_EnseignementComplement, RS_LangueDesSignes, "Langue des signes française")
TAV_RESSOURCE(Type_EnseignementComplement, RS_LangueVivante, "Langue vivante étrangère")
TAV_RESSOURCE(Type_EnseignementComplement, RS_Europeennes, "Langues et cultures européennes")
TAV_RESSOURCE(Type_EnseignementComplement, RS_NonAtteints, "Objectifs non atteints")
TAV_RESSOURCE(Type_EnseignementComplement, RS_Atteints, "Objectifs atteints")
TAV_RESSOURCE(Type_EnseignementComplement, RS_Depasses, "Objectifs dépassés")
TAV_RESSOURCE(Type_EnseignementComplement, RS_CourtNonAtteints, "Non atteints")
TAV_RESSOURCE(Type_EnseignementComplement, RS_CourtAtteints, "Atteints")
TAV_RESSOURCE(Type_EnseignementComplement, RS_CourtDepasses, "Dépassés")

QString LibelleEnseignementComplement(TypeEnseignementComplement AEnseignement) {
    // Follows the order of TypeEnseignementComplement, with null for tecAucun. A value inserted in
    // the enum needs its entry at the same position, or the labels after it shift by one.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr,
        &Type_EnseignementComplement_RS_Antiquite,
        &Type_EnseignementComplement_RS_Regionale,
        &Type_EnseignementComplement_RS_DecouvertePro,
        &Type_EnseignementComplement_RS_LangueDesSignes,
        &Type_EnseignementComplement_RS_LangueVivante,
        &Type_EnseignementComplement_RS_Europeennes};
    return TexteRessourceDe(libelles, AEnseignement);
}

QString LibelleNiveauEnseignementComplement(uint8_t ANiveau, bool ACourt) {
    // Level 2 gives "Objectifs atteints" here and "Atteints" in the short table. Both tables have
    // four entries, hence the same type, so the choice below stays an array of known size instead
    // of decaying to a pointer.
    static constexpr const TChaineRessource *longs[] = {
        nullptr, &Type_EnseignementComplement_RS_NonAtteints,
        &Type_EnseignementComplement_RS_Atteints, &Type_EnseignementComplement_RS_Depasses};
    static constexpr const TChaineRessource *courts[] = {
        nullptr, &Type_EnseignementComplement_RS_CourtNonAtteints,
        &Type_EnseignementComplement_RS_CourtAtteints,
        &Type_EnseignementComplement_RS_CourtDepasses};
    return TexteRessourceDe(ACourt ? courts : longs, ANiveau);
}

TypeNote PointsEnseignementComplement(uint8_t ANiveau) {
    switch (ANiveau) {
    // A missed level is worth a real mark of 0, which is not the same as NoteVide, the absence of
    // points.
    case 1: return 0.0;
    case 2: return 10.0;
    case 3: return 20.0;
    default: return NoteVide;
    }
}
