/*
 * Holds the rights, passwords and activation of two consultation modes, and saves and restores
 * them as a snapshot. Setters ignore a number out of range, while the getters raise on one. A
 * change goes through a comparison first, so that an equal value leaves the block untouched. The
 * snapshot is a plain sequence without names or lengths, so writer and reader must keep exactly
 * the same order and types.
 */
#include "school/parametres/ParametresDodudadiv.h"

#include "core/serialisation/Formateur.h"

namespace {

// The flags that come before the two counts in the stream.
constexpr int DrapeauxAvantNombres = 9;

// Builds a record with every flag alike; callers then switch off the exceptions.
template <int N>
TDroitsConsultation<N> Droits(bool ADrapeaux, uint32_t ANbAvant, uint32_t ANbApres) {
    TDroitsConsultation<N> r;
    r.Drapeaux.fill(ADrapeaux);
    r.NbAvant = ANbAvant;
    r.NbApres = ANbApres;
    return r;
}

// The counts sit between flags 8 and 9. With 14 flags the stream holds nine flags, two counts,
// then five flags; with 11, two flags follow the counts.
template <int N> void EcrireDroits(IFormatter *AFormateur, const TDroitsConsultation<N> &ADroits) {
    for (int i = 0; i < DrapeauxAvantNombres; ++i) AFormateur->WriteBoolean(ADroits.Drapeaux[i]);
    AFormateur->WriteCardinal(ADroits.NbAvant);
    AFormateur->WriteCardinal(ADroits.NbApres);
    for (int i = DrapeauxAvantNombres; i < N; ++i) AFormateur->WriteBoolean(ADroits.Drapeaux[i]);
}

// Must mirror EcrireDroits step by step, or every later value is read from the wrong place.
template <int N> void LireDroits(IFormatter *AFormateur, TDroitsConsultation<N> &ADroits) {
    for (int i = 0; i < DrapeauxAvantNombres; ++i) ADroits.Drapeaux[i] = AFormateur->ReadBoolean();
    ADroits.NbAvant = AFormateur->ReadCardinal();
    ADroits.NbApres = AFormateur->ReadCardinal();
    for (int i = DrapeauxAvantNombres; i < N; ++i) ADroits.Drapeaux[i] = AFormateur->ReadBoolean();
}

bool MemeMotDePasse(const TypeMotDePasseChiffre &A, const TypeMotDePasseChiffre &B) {
    return A.FValeurChiffree == B.FValeurChiffree && A.FModeComparaison == B.FModeComparaison;
}

} // namespace

TypeDroitsModeConsultation DroitsConsultationParDefaut() {
    TypeDroitsModeConsultation r = Droits<14>(true, 0, 1);
    r.SetDrapeau(13, false);
    return r;
}

TypeDroitsModeConsultation DroitsConsultationComplets() { return Droits<14>(true, 62, 62); }

void TParametresDodudadiv::SetModeActif(bool AActif, int32_t AMode) {
    // Modes are numbered from 1 here but stored from 0, so mode 2 is FModes[1]. The rights setters
    // below take the stored index itself.
    if (AMode != 1 && AMode != 2) return;
    Affecter(FModes[AMode - 1].Actif, AActif);
}

void TParametresDodudadiv::SetMotDePasseMode(const TypeMotDePasseChiffre &AMotDePasse,
                                             int32_t AMode) {
    if (AMode != 1 && AMode != 2) return;
    TypeMotDePasseChiffre &m = FModes[AMode - 1].MotDePasse;
    if (MemeMotDePasse(m, AMotDePasse)) return;
    // The snapshot must be taken before the assignment, while the old password is still in place.
    PrendreInstantane();
    m = AMotDePasse;
}

void TParametresDodudadiv::SetDroitsMode(int32_t ANumero,
                                         const TypeDroitsModeConsultation &ADroits) {
    if (ANumero != 0 && ANumero != 1) return;
    Affecter(FModes[ANumero].Droits, ADroits);
}

void TParametresDodudadiv::SetDroitsReduitsMode(int32_t ANumero,
                                                const TypeDroitsModeConsultationReduit &ADroits) {
    if (ANumero != 0 && ANumero != 1) return;
    Affecter(FDroitsReduits[ANumero], ADroits);
}

void TParametresDodudadiv::InitialiserNouvelleBase() {
    FDrapeauGeneral = false;
    for (TModeConsultation &m : FModes) {
        m.Actif = false;
        m.MotDePasse = TypeMotDePasseChiffre();
        m.Identifiant = TGUID();
    }
    FModes[0].Droits = DroitsConsultationParDefaut();
    // Mode 2 starts with every flag off but keeps the same week range as mode 1.
    FModes[1].Droits = Droits<14>(false, 0, 1);
    FDroitsReduits[0] = Droits<11>(true, 0, 1);
    for (int n : {8, 9, 11}) FDroitsReduits[0].SetDrapeau(n, false);
    FDroitsReduits[1] = Droits<11>(false, 0, 1);
    FDroitsReduits[2] = Droits<11>(true, 0, 1);
    FDroitsReduits[2].SetDrapeau(9, false);
}

void TParametresDodudadiv::EcrireInstantane(IFormatter *AFormateur) {
    AFormateur->WriteBoolean(FDrapeauGeneral);
    for (const TModeConsultation &m : FModes) {
        AFormateur->WriteBoolean(m.Actif);
        AFormateur->WriteString(m.MotDePasse.ValeurHexa());
        AFormateur->WriteGUID(m.Identifiant);
    }
    // Rights follow the headers of both modes instead of being interleaved with them, which is why
    // the modes are walked twice.
    for (const TModeConsultation &m : FModes) EcrireDroits(AFormateur, m.Droits);
    for (const TypeDroitsModeConsultationReduit &d : FDroitsReduits) EcrireDroits(AFormateur, d);
}

void TParametresDodudadiv::LireInstantane(IFormatter *AFormateur) {
    FDrapeauGeneral = AFormateur->ReadBoolean();
    for (TModeConsultation &m : FModes) {
        m.Actif = AFormateur->ReadBoolean();
        m.MotDePasse.SetValeurHexa(AFormateur->ReadString());
        m.Identifiant = AFormateur->ReadGUID();
    }
    // The second pass matches the writer's: both modes' rights, then the three reduced records.
    for (TModeConsultation &m : FModes) LireDroits(AFormateur, m.Droits);
    for (TypeDroitsModeConsultationReduit &d : FDroitsReduits) LireDroits(AFormateur, d);
}
