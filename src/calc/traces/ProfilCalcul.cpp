/*
 * Measures how long the stages of a calculation take and writes the totals to the trace. A profile
 * is started and stopped in pairs, adds the elapsed milliseconds to its level 0, and can be closed
 * passage by passage to obtain an average and a maximum. A child profile pours its levels into its
 * parent when destroyed, which is how a parent gets more than one level. Calls out of order do not
 * fail: they mark the profile as corrupted, and the reports say so. Progress notifications drive
 * four stage profiles, while a separate global table holds numbered debug profiles that exist
 * between initialisation and finalisation.
 */
#include "calc/traces/ProfilCalcul.h"

#include "calc/traces/TracesCalculateur.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/socle/Format.h"
#include "core/socle/TracerModule.h"
#include "core/systeme/CompteurTicks.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The table owns its profiles; the entries are null until InitialiserProfilsCalcul runs and again
// after Finaliser.
std::array<std::unique_ptr<TProfilCalcul>, NombreProfilsDebug> GProfilsDebug;

class TFinProfilsCalcul : public TClasseFinalisable {
public:
    static void Finaliser() {
        TracerModule(u"Finalisation du module VuzProfilCalcul."_s);
        for (auto &p : GProfilsDebug) p.reset();
    }
};

// Rounds to the nearest integer, halves upwards: 5 over 2 gives 3. A zero denominator gives 0
// instead of a division by zero.
uint32_t Arrondi(uint32_t ANumerateur, uint32_t ADenominateur) {
    return ADenominateur ? uint32_t(std::lround(double(ANumerateur) / ADenominateur)) : 0;
}

} // namespace

TProfilCalcul::TProfilCalcul(bool ALancer, const QString &ANom) {
    Initialiser(ANom);
    if (ALancer) {
        FTickDepart = CompteurTicks();
        FEstStoppe = false;
    }
}

// The child's clock already runs, if asked to, before the parent is attached. A null APere is
// accepted: the name then ends empty and the destructor hands nothing over.
TProfilCalcul::TProfilCalcul(bool ALancer, TProfilCalcul *APere, int32_t ANiveau)
    : TProfilCalcul(ALancer, Format(u"fils niveau %u de %s"_s, uint32_t(ANiveau),
                                    APere ? APere->FNom : QString())) {
    FProfilPere = APere;
    FNiveau = ANiveau;
}

// The parent must outlive its children, because this writes into its data.
TProfilCalcul::~TProfilCalcul() {
    if (!FProfilPere) return;
    // Stops only a running profile, as a second stop would add the time again and mark it
    // corrupted.
    if (!FEstStoppe) Stopper();
    std::vector<TypeDonneesProfil> &pere = FProfilPere->FDonnees;
    // Level i of the child goes to level FNiveau + i of the parent: a child at level 1 holding 2
    // levels needs a parent with 3. A negative level counts as 0.
    const size_t niveau = size_t(std::max(FNiveau, 0));
    if (pere.size() < niveau + FDonnees.size()) pere.resize(niveau + FDonnees.size());
    for (size_t i = 0; i < FDonnees.size(); ++i) {
        TypeDonneesProfil &d = pere[niveau + i];
        d.FCumulTicks += FDonnees[i].FCumulTicks;
        d.FNbPassages += FDonnees[i].FNbPassages;
        // Totals and passages add up, but the maximum is the longest single passage, so the larger
        // value is kept.
        d.FMaxTick = std::max(d.FMaxTick, FDonnees[i].FMaxTick);
    }
}

void TProfilCalcul::Initialiser(const QString &ANom) {
    // One level exists from the start, which lets the other methods read FDonnees[0] without a
    // test.
    FDonnees.assign(1, TypeDonneesProfil{0, 1, 0});
    FCumulPassage = 0;
    FEstInvalide = false;
    FEstStoppe = true;
    // An empty name keeps the previous one, so a profile can be reset without being renamed.
    if (!ANom.isEmpty()) FNom = ANom;
}

// Starting a running profile restarts the clock: the time since the previous start is lost, hence
// the corrupted mark.
void TProfilCalcul::Lancer() {
    if (!FEstStoppe) FEstInvalide = true;
    FEstStoppe = false;
    FTickDepart = CompteurTicks();
}

void TProfilCalcul::Stopper() {
    if (FEstStoppe) FEstInvalide = true;
    FEstStoppe = true;
    const uint32_t t = CompteurTicks(), s = FTickDepart;
    // Across the counter's wrap this is one millisecond short (t + 2^32 - s is exact); kept
    // as it is: the profiles are reports, not measures the calculation depends on.
    const uint32_t ecoule = t >= s ? t - s : t + (4294967295u - s);
    FDonnees[0].FCumulTicks += ecoule;
    // The passage total survives stops and restarts until ClorePassage. Runs of 300 ms and 200 ms
    // in one passage therefore give a maximum of 500, not 300.
    FCumulPassage += ecoule;
    if (FCumulPassage > FDonnees[0].FMaxTick) FDonnees[0].FMaxTick = FCumulPassage;
}

// Ends a passage without restarting the clock; Lancer must be called to time the next one.
void TProfilCalcul::ClorePassage() {
    if (!FEstStoppe) Stopper();
    ++FDonnees[0].FNbPassages;
    FCumulPassage = 0;
}

// Minutes appear only from 60000 ms on: 65250 gives "1mn05s250" and 5250 gives "5s250".
QString TProfilCalcul::StrTicks(uint32_t AMillisecondes) {
    const uint32_t m = AMillisecondes / 60000, s = AMillisecondes % 60000 / 1000,
                   r = AMillisecondes % 1000;
    if (m > 0) return Format(u"%umn%.2us%.3u"_s, m, s, r);
    return Format(u"%us%.3u"_s, s, r);
}

QString TProfilCalcul::TexteNiveau(size_t ANiveau) const {
    const TypeDonneesProfil &d = FDonnees[ANiveau];
    // With fewer than two passages, an average and a maximum would add nothing to the total.
    if (d.FNbPassages < 2) return Format(u"total %s"_s, StrTicks(d.FCumulTicks));
    return Format(u"total %s nb %u moy %s max %s"_s, StrTicks(d.FCumulTicks), d.FNbPassages,
                  StrTicks(Arrondi(d.FCumulTicks, d.FNbPassages)), StrTicks(d.FMaxTick));
}

// Not a passive report: a profile still running is stopped first, so that its current time is
// counted, and is then marked as corrupted.
void TProfilCalcul::TracerProfil(const QString &APrefixe) {
    if (!FEstStoppe) {
        Stopper();
        FEstInvalide = true;
    }
    const QString corrompu = u"! corrompu !"_s;
    if (FDonnees.size() == 1) {
        TracerLigneFormatee(u"%sProfilage %s : %s %s"_s, APrefixe, FNom, TexteNiveau(0),
                            FEstInvalide ? corrompu : QString());
        return;
    }
    TracerLigneFormatee(u"%sProfilage %s :"_s, APrefixe, FNom);
    if (FEstInvalide) EcrireLigneTrace(APrefixe + corrompu);
    for (size_t k = 0; k < FDonnees.size(); ++k)
        TracerLigneFormatee(u"%s %d : %s"_s, APrefixe, int32_t(k), TexteNiveau(k));
}

// Subtracts from each level the total of the next one, leaving the time spent outside that deeper
// level. Totals of 500 and 300 ms over 4 passages give a difference of 200 and an average of 50.
void TProfilCalcul::TracerProfilParDifferences() {
    if (FDonnees.size() < 2) return;
    TracerLigneFormatee(u"Profilage différentiel %s :"_s, FNom);
    if (FEstInvalide) EcrireLigneTrace(u" ! corrompu !"_s);
    for (size_t k = 0; k + 1 < FDonnees.size(); ++k) {
        // The totals are unsigned, so a deeper level with a larger total would wrap to a huge
        // difference; that pair is left out.
        if (FDonnees[k].FCumulTicks < FDonnees[k + 1].FCumulTicks) continue;
        const uint32_t d = FDonnees[k].FCumulTicks - FDonnees[k + 1].FCumulTicks;
        // A level never passed through shows an average of 0.
        TracerLigneFormatee(u" %d-%d : diff %s nb %u moydiff %s"_s, int32_t(k), int32_t(k + 1),
                            StrTicks(d), FDonnees[k].FNbPassages,
                            StrTicks(Arrondi(d, FDonnees[k].FNbPassages)));
    }
}

// All four start stopped, so the first start notification does not mark them as corrupted.
TProfilageCalcul::TProfilageCalcul()
    : FProfilOptimisation(false, u"optimisation finale"_s),
      FProfilReclassement(false, u"reclassements"_s), FProfilResoluteur(false, u"résoluteur"_s),
      FProfilGeneral(false, u"tout compris"_s) {}

// Begin and end notifications must alternate for a given state; a repeated one marks that profile
// as corrupted. States without a profile are ignored.
void TProfilageCalcul::OnChange(TypeEtatProgressionCalcul AEtat, bool ADebut) {
    TProfilCalcul *p = nullptr;
    switch (AEtat) {
    case epcCalculPlacement: p = &FProfilGeneral; break;
    case epcCalculReevaluation: p = &FProfilReclassement; break;
    case epcCalculOptimisation: p = &FProfilOptimisation; break;
    case epcCalculResoluteur: p = &FProfilResoluteur; break;
    default: return;
    }
    if (ADebut)
        p->Lancer();
    else
        p->Stopper();
}

void TProfilageCalcul::Affichage() {
    EcrireLigneTrace(u"Profilages LancerCalcul :"_s);
    FProfilGeneral.TracerProfil({});
    FProfilOptimisation.TracerProfil({});
    FProfilReclassement.TracerProfil({});
    FProfilResoluteur.TracerProfil({});
}

// Null for a number out of range and while the table is empty, so callers must test the result.
// The table keeps ownership.
TProfilCalcul *ProfilDebug(int32_t ANumero) {
    if (ANumero < 0 || ANumero >= NombreProfilsDebug) return nullptr;
    return GProfilsDebug[size_t(ANumero)].get();
}

void InitialiserProfilsCalcul() {
    // The first entry stands for the whole table: a repeated call neither replaces live profiles
    // nor registers the finaliser twice.
    if (GProfilsDebug[0]) return;
    TracerModule(u"Initialisation du module VuzProfilCalcul."_s);
    for (int32_t i = 0; i < NombreProfilsDebug; ++i)
        GProfilsDebug[size_t(i)] =
            std::make_unique<TProfilCalcul>(false, u"debug"_s + QString::number(i));
    TClasseFinalisable::EnregistrerClasse<TFinProfilsCalcul>();
}
