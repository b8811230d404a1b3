/*
 * Works out the default dates of a base: from when an action takes effect, and which day a grid
 * displays or prints. Each calculation first asks the preferences extension whether the date
 * chosen in the title bars applies. If so it is read from the process-wide tool, which must have
 * been registered by then; otherwise the current time is brought into the school year. Actions
 * yield a value made with MakeApres, display and print a single day made with MakeEntre.
 */
#include "calc/grilles/DatesEffet.h"

#include "calc/contrats/FournisseursGrilles.h"
#include "core/dates/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/TracerModule.h"
#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesDateEffet.h"
#include "school/requetes/RequetesDatesCycles.h"

#include <cmath>

namespace {

struct TPreferences {
    bool DateAction = false;
    bool DateAffichage = false;
    bool AvecOubli = false;
};

TPreferences Preferences() {
    TPreferences r;
    TPtr<IPreferencesDateEffet> p;
    if (TryGetExtension<IPreferencesDateEffet>(p) && p) {
        r.DateAction = p->DateActionDansBandeaux();
        r.DateAffichage = p->DateAffichageDansBandeaux();
        r.AvecOubli = p->AvecOubli();
    }
    return r;
}

// The user's choice in the title bars; 0 without the tool.
TDateTime DateChoisie(bool APourAction) {
    TPtr<IOutilDateEffet> outil;
    if (!TryGetExtension<IOutilDateEffet>(outil) || !outil) return 0.0;
    return APourAction ? outil->GetDateAction() : outil->GetDateAffichage();
}

// Drops the time of day. Whole negative values such as -3.0 pass unchanged, which the exact
// comparisons in ActionStd rely on.
TDateTime Jour(TDateTime ADate) { return std::floor(ADate); }

} // namespace

void TOutilDateEffet::Recenser() {
    // The dictionary refuses a second registration.
    TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDateEffet::IID);
    // A replaced tool takes its chosen dates with it: the new one starts with both at -1.0.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IOutilDateEffet::IID, TPtr<IInterface>(Creer<TOutilDateEffet>()->CommeInterface()));
}

void TOutilDateEffet::Retirer() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDateEffet::IID);
}

TDatesEffetStd::TDatesEffetStd(TBaseViVur &ABase, TypeFuncDomaine AFuncDomaineAffichage)
    : TObjetInterfacable(false), FBase(ABase),
      FFuncDomaineAffichage(std::move(AFuncDomaineAffichage)) {}

TypeDateEffet TDatesEffetStd::ActionStd() {
    const TPreferences pref = Preferences();
    // A chosen date is returned as it is, without the year's limits or the configured minimum.
    if (pref.DateAction) return TypeDateEffet::MakeApres(DateChoisie(true), pref.AvecOubli);

    TDateTime d = Maintenant();
    const TDateTime premiere = FBase.ParametresAnnee->GetPremiereDate();
    const TDateTime derniere = FBase.ParametresAnnee->GetDerniereDate();
    const TDateTime debutSemaine1 = Jour(FBase.RequetesDatesCycles->DateDebutAnnee());
    if (premiere > d) d = debutSemaine1;
    // d still carries the time of day, so its day is compared; otherwise the afternoon of the last
    // day would count as past the year.
    if (Jour(d) > derniere) d = debutSemaine1;

    const TDateTime m = Jour(FBase.ParametresConfiguration->GetDateEffetMinimum());
    // -3: from the next whole week on.
    if (m == -3.0)
        return FBase.RequetesDateEffet->AdapterDateEffet(
            TypeDateEffet::MakeApres(d, pref.AvecOubli));
    // -1 and -2 leave d alone. With m = 45000 and d = 45010.4, d stays unless the date is fixed,
    // which gives 45000; a later m replaces d in both cases.
    if (m != -1.0 && m != -2.0 && (m > d || FBase.ParametresConfiguration->GetDateEffetFixe()))
        d = m;
    return FBase.RequetesDateEffet->DateEffetEnSemainesEntieres(
        TypeDateEffet::MakeApres(d, pref.AvecOubli));
}

TDateTime TDatesEffetStd::DateImpressionOuAffichage() {
    if (Preferences().DateAffichage) return DateChoisie(false);
    const TDateTime premiere = Jour(FBase.ParametresAnnee->GetPremiereDate());
    const TDateTime derniere = FBase.ParametresAnnee->GetDerniereDate();
    TDateTime d = Jour(Maintenant());
    if (premiere > d) d = premiere;
    // Past the end of the year the answer is the first day, not the last.
    if (d > derniere) d = premiere;
    return d;
}

TypeDateEffet TDatesEffetStd::AffStd() {
    TDateTime d = DateImpressionOuAffichage();
    const TypeDomaine domaine = FFuncDomaineAffichage ? FFuncDomaineAffichage() : TypeDomaine();
    if (!domaine.EstVide()) {
        TRequetesDatesCycles &dates = *FBase.RequetesDatesCycles;
        const TDateTime debutSemaine1 = Jour(dates.DateDebutAnnee());
        const TDateTime derniere = FBase.ParametresAnnee->GetDerniereDate();
        if (d < debutSemaine1)
            d = debutSemaine1;
        else if (d > derniere)
            d = derniere;
        bool dansAnnee = false;
        const int32_t semaine = dates.SemaineDeDateDansAnnee(d, dansAnnee);
        // A date in a displayed week is kept. Otherwise the next displayed week gives its first
        // day, or the last one if none follows: with weeks 5 and 9 displayed, week 6 leads to 9
        // and so does week 12.
        if (!domaine.Contient(uint32_t(std::max(semaine, 0)))) {
            int32_t suivante = 0;
            for (int32_t s = std::max(semaine, 0) + 1; s <= 63 && suivante == 0; ++s)
                if (domaine.Contient(uint32_t(s))) suivante = s;
            d = dates.PremierJourSemaine(suivante ? suivante : domaine.DernierCycle());
        }
    }
    return TypeDateEffet::MakeEntre(d, d);
}

TypeDateEffet TDatesEffetStd::ImpressionStd() {
    const TDateTime d = DateImpressionOuAffichage();
    return TypeDateEffet::MakeEntre(d, d);
}

void InitialiserDatesEffet() {
    TracerModule(QStringLiteral("Initialisation du module UtilitaireVuz_DateEffet."));
    TOutilDateEffet::Recenser();
}

TDatesEffetStd &DatesEffetStdDeBase(TBaseViVur &ABase) {
    if (auto *d = ABase.Get<TDatesEffetStd>(true)) return *d;
    auto *d = new TDatesEffetStd(ABase, {});
    // Called by hand after the plain new, and before registering, so that later calls find a
    // finished object.
    d->AfterConstruction();
    ABase.EnregistrerObjet(TDatesEffetStd::ClassType(), d, true);
    return *d;
}
