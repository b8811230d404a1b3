/*
 * Gives relaxations their default behaviour, adds a variant whose state lives in the object, and
 * manages the ordered set that owns them. A quantity first becomes a delta against the normal
 * threshold; DeltaSeuilPlus and DansSeuilPlus then widen that delta when the relaxation is on,
 * while DansSeuilForce compares it with an excess already accepted week by week. Switch and count
 * are read straight from the calculator settings at each call, but written through a service found
 * on the base. The set splits its table at the first pseudo relaxation, so the real ones have to
 * come before it.
 */
#include "calc/contraintes/Assouplissement.h"

#include "calc/contraintes/ViolationPotentielle.h"
#include "calc/contrats/ServiceParametresCalculateur.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/noyau/Violable.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/socle/Exceptions.h"
#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresCalculateur.h"

using namespace Qt::StringLiterals;

IServiceParametresCalculateur &ServiceParametresCalculateur(TBaseViVur &ABase) {
    TPtr<IServiceParametresCalculateur> service;
    // Throws rather than answering nil, so the setters below use the result without a test.
    if (!ABase.TryGetExtension(service) || !service)
        throw EIntfCastError(u"La base n'offre pas le service des paramètres du calculateur"_s);
    return *service;
}

TJeuDAssouplissements *JeuDAssouplissements(TBaseViVur &ABase) {
    return ABase.Get<TJeuDAssouplissements>(true);
}

// --- TAssouplissement

TAssouplissement::TAssouplissement(TBaseViVur &ABase, TypeGenreAssouplissement AGenre,
                                   TypeDiagnostic ADiagnostic,
                                   const TypeGenresRessource &AGenresRessource,
                                   TypeDomaine ADomaine)
    : TPersistable(&ABase), FBase(ABase), FGenre(AGenre), FDiagnostic(ADiagnostic),
      FGenresRessource(AGenresRessource), FDomaine(ADomaine) {}

int32_t TAssouplissement::GetNbViolations() const {
    return FBase.ParametresCalculateur->GetAssouplissementNbViolations(FGenre);
}

bool TAssouplissement::GetActif() const {
    return FBase.ParametresCalculateur->GetAssouplissementActif(FGenre);
}

void TAssouplissement::SetActif(bool AVal) {
    ServiceParametresCalculateur(FBase).ModifierAssouplissement_SetActif(FGenre, AVal);
    // Passing false lets a subclass keep a margin already chosen and fill in only an empty one;
    // turning off leaves the margins alone.
    if (AVal) MettreSeuilParDefaut(false);
}

void TAssouplissement::SetNbViolations(int32_t AVal) {
    ServiceParametresCalculateur(FBase).ModifierAssouplissement_SetNbViolations(FGenre, AVal);
}

QString TAssouplissement::StrSeuilPlus() const { return u"N.A."_s; }

QString TAssouplissement::StrSeuilNormal(const TypeIdentiteViolation &) const { return u"rien"_s; }

TypeDeltaSeuilViolation
TAssouplissement::DeltaSeuilNormal(const TypeIdentiteViolation &,
                                   const TypeQuantiteViolation &AQuantite) const {
    TypeDeltaSeuilViolation r;
    // The default threshold is zero, so each place counts as excess: 0 places is respected, 1 is
    // not.
    r.FPlacesSupp = AQuantite.Places;
    r.FRespecte = r.FPlacesSupp < 1;
    return r;
}

void TAssouplissement::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADeltaSeuil) const {
    ADeltaSeuil.FRespecte = true;
}

bool TAssouplissement::ConditionEnPlus(const TypeIdentiteViolation &) const { return true; }

bool TAssouplissement::CalculerReincrement(uint32_t ACycle, int32_t APlace, bool AForcee,
                                           const TypeViolationForcee &AContenuForce,
                                           const TViolable *AViolable, int32_t &AIncrement) const {
    if (!AForcee) return false;
    const TValeursIntermediaires *vi =
        AViolable ? AViolable->ValeursIntermediairesResponsable : nullptr;
    const int32_t depassement = vi ? vi->ValeurDepassement(ACycle, APlace) : 0;
    // FDeltaCycle has 62 entries, week 1 at index 0, so a week outside 1 to 62 must be refused
    // before the index is formed.
    if (!AContenuForce.FDomaineForce.Contient(ACycle) || ACycle < 1 || ACycle > 62) return false;
    return CalculerReincrementForce(depassement, AContenuForce.FDeltaCycle[ACycle - 1], AIncrement);
}

bool TAssouplissement::CalculerReincrementForce(int32_t ADepassement,
                                                const TypeDeltaSeuilViolation &ADeltaMax,
                                                int32_t &AIncrement) const {
    // The increment takes the value one past the accepted excess: 3 accepted and 1 reached give 3,
    // since 1 + 3 = 4. With 1 accepted and 2 reached it refuses and leaves AIncrement untouched.
    if (ADeltaMax.FPlacesSupp < ADepassement) return false;
    AIncrement = ADeltaMax.FPlacesSupp - ADepassement + 1;
    return true;
}

void TAssouplissement::ReviserDomaine(TypeDomaine ANouveauDomaine,
                                      TypeDomaine AAncienDomaine) const {
    if (!EstTracable(tcPoserViolation)) return;
    // Both sets are cut to the relaxation's weeks and only their emptiness is compared: going from
    // week 3 to weeks 3 and 4 writes nothing, from none to week 3 writes +1.
    const TypeDomaine nouveau = ANouveauDomaine * FDomaine, ancien = AAncienDomaine * FDomaine;
    if (!nouveau.EstVide() && ancien.EstVide())
        EcrireLigneTrace(u"   +1 violation constatée"_s);
    else if (nouveau.EstVide() && !ancien.EstVide())
        EcrireLigneTrace(u"   -1 violation constatée"_s);
}

TypeDeltaSeuilViolation
TAssouplissement::DeltaSeuilPlus(const TypeIdentiteViolation &AIdentite,
                                 const TypeQuantiteViolation &AQuantite) const {
    TypeDeltaSeuilViolation r = DeltaSeuilNormal(AIdentite, AQuantite);
    if (Actif()) AjusterDeltaPourSeuilPlus(r);
    return r;
}

bool TAssouplissement::DansSeuilPlus(const TypeDeltaSeuilViolation &ADeltaSeuilNormal) const {
    // Works on a copy, so the caller keeps its normal delta; when the relaxation is off, the
    // verdict already in FRespecte stands.
    TypeDeltaSeuilViolation d = ADeltaSeuilNormal;
    if (Actif()) AjusterDeltaPourSeuilPlus(d);
    return d.FRespecte;
}

bool TAssouplissement::DansSeuilForce(const TypeDeltaSeuilViolation &ADeltaSeuilNormal,
                                      TypeDomaine ADomaine,
                                      const TypeViolationForcee &AForcee) const {
    // Only weeks common to the three domains are checked, and one week beyond its accepted excess
    // is enough to refuse. With no common week the answer is true. FIdentite is not compared here.
    const TypeDomaine d = ADomaine * AForcee.FDomaineForce * FDomaine;
    for (uint32_t c = 1; c <= 62; ++c)
        if (d.Contient(c) &&
            !DeltaDansDeltaForce(FDiagnostic, ADeltaSeuilNormal, AForcee.FDeltaCycle[c - 1]))
            return false;
    return true;
}

// --- TPseudoAssouplissement

TPseudoAssouplissement::TPseudoAssouplissement(TBaseViVur &ABase, TypeDiagnostic ADiagnostic,
                                               const TypeGenresRessource &AGenresRessource,
                                               TypeDomaine ADomaine)
    : TAssouplissement(ABase, aspMaxHoraireProf, ADiagnostic, AGenresRessource, ADomaine) {}

// The genre given to the base constructor does not reach the settings, because the overrides read
// and write this object's own fields. Turning off keeps the count.
void TPseudoAssouplissement::SetActif(bool AVal) {
    FActif = AVal;
    if (FActif && FNbViolations == 0) FNbViolations = 1;
}

void TPseudoAssouplissement::SetNbViolations(int32_t AVal) {
    // Clamped before the cast because the count is stored on 8 bits: 300 becomes 255, and -4
    // becomes 0, which also turns the relaxation off. A positive count does not turn it on.
    FNbViolations = uint8_t(std::clamp(AVal, 0, 255));
    if (FNbViolations == 0) FActif = false;
}

void TPseudoAssouplissement::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADeltaSeuil) const {
    // The base version accepts any excess; here the verdict is recomputed without a margin, so
    // being on grants nothing more.
    ADeltaSeuil.FRespecte = ADeltaSeuil.FPlacesSupp < 1;
}

// --- TJeuDAssouplissements

TJeuDAssouplissements::TJeuDAssouplissements(std::vector<std::unique_ptr<TAssouplissement>> AListe)
    : TObjetInterfacable(false), FTab(std::move(AListe)) {}

void TJeuDAssouplissements::Destroy() {
    // The table owns the relaxations, so pointers obtained from Element are dead after this.
    FTab.clear();
    TObjetInterfacable::Destroy();
}

void TJeuDAssouplissements::Enregistrer(TBaseViVur &ABase) {
    ABase.DeEnregistrerObjet(ClassType(), true);
    ABase.EnregistrerObjet(ClassType(), this, true);
}

TAssouplissement *TJeuDAssouplissements::Element(int32_t ANumero) const {
    return ANumero >= 0 && ANumero < Count() ? FTab[size_t(ANumero)].get() : nullptr;
}

TAssouplissement *TJeuDAssouplissements::Element(TypeDiagnostic ADiagnostic,
                                                 TypeGenreRessource AGenre,
                                                 TypeDomaine ADomaine) const {
    // The first match wins, so table order decides between overlapping entries, and the diagnostic
    // must equal exactly the one the relaxation was built with.
    for (const auto &a : FTab)
        if (a->Diagnostic() == ADiagnostic && a->GenresRessource().Contient(AGenre) &&
            !a->Domaine().EstDisjoint(ADomaine))
            return a.get();
    return nullptr;
}

TAssouplissement *TJeuDAssouplissements::Element(const TViolationPotentielle &AViolation) const {
    return Element(AViolation.FIdentite.FDiagnostic, AViolation.FIdentite.FGenreRessource,
                   AViolation.FDomaine);
}

int32_t TJeuDAssouplissements::PremierPseudo() const {
    for (int32_t i = 0; i < Count(); ++i)
        if (FTab[size_t(i)]->EstPseudo()) return i;
    // Without a pseudo relaxation the limit is Count, and the callers' loops treat the whole table
    // as real.
    return Count();
}

void TJeuDAssouplissements::MettreSeuilsParDefaut() {
    const int32_t k = PremierPseudo();
    for (int32_t i = 0; i < Count(); ++i) {
        TAssouplissement &a = *FTab[size_t(i)];
        if (i < k) {
            a.MettreSeuilParDefaut(true);
            a.SetNbViolations(1);
        } else {
            // For a pseudo relaxation a count of 0 also clears its switch.
            a.SetNbViolations(0);
        }
    }
}

void TJeuDAssouplissements::ToutActiver(bool AVal) {
    if (EstTracable(tcPoserViolation))
        EcrireLigneTrace(AVal ? u"*** ASSOUPLISSEMENTS TOUS ACTIVES ***"_s
                              : u"*** ASSOUPLISSEMENTS TOUS DESACTIVES ***"_s);
    JeuActif = AVal;
    const int32_t k = PremierPseudo();
    for (int32_t i = 0; i < k; ++i) FTab[size_t(i)]->SetActif(AVal);
}

bool TJeuDAssouplissements::JeuActifEtDebloque() const {
    if (!JeuActif) return false;
    const int32_t k = PremierPseudo();
    for (int32_t i = 0; i < k; ++i)
        if (FTab[size_t(i)]->Actif()) return true;
    return false;
}
