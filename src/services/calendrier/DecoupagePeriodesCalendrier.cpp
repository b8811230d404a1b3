// The splits of a calendar's year into periods, each with its predefined alternance.

#include "services/calendrier/CouleursPeriodes.h"
#include "services/calendrier/NotificationsCalendrier.h"
#include "services/calendrier/ServiceJourFerie.h"
#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/calendrier/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/contrats/ServicesAutourDesCalendriers.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

#include <array>

TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_PeriodeHorsAnnee,
              "Un des domaines de périodes dépasse la fin d'année")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_RecouvrementPeriodes,
              "Recouvrement des domaines de périodes")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_RefusCreationPeriode, "Refus de création de période")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_RefusCreationAlternance,
              "Refus de création d'alternance")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_PeriodesNonExhaustives, "Périodes non exhaustives")

namespace {

// Also worn by a worked week that belongs to neither of the two fortnight frequencies, so the
// colour alone does not prove a holiday week.
constexpr TColor CouleurSemaineFeriee = 255;
// The letters that rename a conflicting alternance code (no H, Q, S, T).
constexpr char LettresPourRenommage[] = "UVWXYZABCDEFGIJKLMNOPR";

// Empty when ADe is greater than AA, which the splits rely on: a first trimester of one week
// starts from the interval 1 to 0. Cycles beyond 62 are left out, as the 64-bit domain is used up
// to there.
TypeDomaine Intervalle(uint32_t ADe, uint32_t AA) {
    TypeDomaine d;
    for (uint32_t c = ADe; c <= AA && c <= 62; ++c) d.Valeur |= uint64_t(1) << c;
    return d;
}

const TypeChoixFrequencePlace ToutesLesSemaines{TypeFrequencePlace::H};

} // namespace

struct TServicePeriodeCalendrier::TDecoupage {
    uint32_t Calendrier;
    uint32_t DernierCycle; // C: the calendar's year is [1..C]
    // Index 0 tells worked weeks from holiday weeks, 1 and 2 select the colours of QZ1 and QZ2.
    // Only the weekly split reads them.
    std::array<TypeDomaine, 3> Frequences;
};

// Checks its arguments before opening the transaction, then hands a prepared TDecoupage to the
// split of the model. The splits open no transaction themselves, and an exception from one of them
// passes through here before anything is validated.
void TServicePeriodeCalendrier::CreerPourCalendrier(
    TypeModeleCalendrier AModeleCalendrier, uint32_t ANumeroCalendrier,
    const TDateTime &APremiereDate, const TDateTime &ADerniereDate,
    std::span<const TypeDomaine> ADomainesFrequences) {
    TBaseViVur &b = *BaseViVur();
    // Fewer than three would be read past their end.
    if (ADomainesFrequences.size() < 3)
        throw EArgumentInvalide(QStringLiteral("Les domaines des trois fréquences sont requis"));
    // A zero week count would give empty or overlapping periods.
    if ((AModeleCalendrier == Trimestriel &&
         (NombreSemainesTrimestre1 == 0 || NombreSemainesTrimestre2 == 0)) ||
        (AModeleCalendrier == Semestriel && NombreSemainesSemestre1 == 0))
        throw EArgumentInvalide(
            QStringLiteral("Le nombre de semaines d'un trimestre ou d'un semestre est nul"));
    TRequetesDatesCycles &dates = *b.RequetesDatesCycles;
    // Both ends are widened to whole weeks, so a year that starts or stops in mid-week still
    // counts that week.
    const TDateTime debut = dates.PremierJourDeSemaineDeDate(APremiereDate);
    const TDateTime fin = dates.DernierJourDeSemaineDeDate(ADerniereDate);
    b.XiCalendrier->VerifierExistence(ANumeroCalendrier, true);
    // An end before the start would give a negative count, which the conversion to unsigned would
    // turn into a huge one; it becomes 0 and the splits then refuse it as too short.
    TDecoupage d{ANumeroCalendrier,
                 uint32_t(std::max(0, dates.NumeroSemaineDepuis(fin, debut))),
                 {ADomainesFrequences[0], ADomainesFrequences[1], ADomainesFrequences[2]}};
    d.DernierCycle = std::min<uint32_t>(d.DernierCycle, 62);
    {
        TGardeTransaction garde(OuvrirTransaction(false));
        // The changes of each period are told once, after the commit.
        const TInhibitionNotificationsCalendrier inhibition(b);
        // A model without a split creates no period here, but the transaction is still validated
        // and the notification still sent.
        switch (AModeleCalendrier) {
        case Trimestriel: DecouperEnTrimestres(d); break;
        case Semestriel: DecouperEnSemestres(d); break;
        case Hebdomadaire: DecouperEnSemaines(d); break;
        case PourTestAuto: DecouperPourTestAuto(d, debut, fin); break;
        default: break;
        }
        garde.Valider();
    }
    NotifierApresModificationPeriodes(b);
}

// Cuts the year into three periods counted in worked weeks, gives each its own alternance, then
// adds the three alternances that cover two trimesters. Holiday weeks lengthen a trimester without
// counting towards its length.
void TServicePeriodeCalendrier::DecouperEnTrimestres(TDecoupage &AD) {
    TBaseViVur &b = *BaseViVur();
    TRequetesDomaines &domaines = *b.RequetesDomaines;
    const uint32_t nbSem = b.ParametresAnnee->GetNombreSemaines();
    // The weeks are shared in thirds with the remainder going to the first ones: 35 weeks give 12,
    // 12 and 11. These numerators come from the year's parameters, not from the lengths of the
    // periods cut below.
    const std::array<uint32_t, 3> numerateurs = {(nbSem + 2) / 3, (nbSem + 1) / 3, nbSem / 3};
    const uint32_t c = AD.DernierCycle;
    const uint32_t w = uint32_t(domaines.NombreSemainesOuvrees(Intervalle(1, c)));
    if (w < 3)
        throw EArgumentInvalide(QStringLiteral(
            "Nombre de semaines/cycles insuffisants pour un découpage en trimestre"));
    uint32_t l1 = NombreSemainesTrimestre1, l2 = NombreSemainesTrimestre2;
    // If the two set lengths used up the worked weeks, the third trimester would have none. With
    // lengths 12 and 12 and 24 worked weeks, the first two fall back to 8 each, which leaves 8 for
    // the last.
    if (!(w > l1 + l2)) l1 = l2 = w / 3;
    std::array<TypeDomaine, 3> d;
    // One week short on purpose: k is the next free week and the loop adds weeks until l1 worked
    // ones are held. With l1 at 12 and holidays in weeks 8 and 9, weeks 1 to 11 hold 9 worked
    // ones, so 12, 13 and 14 are added and k ends at 15.
    d[0] = Intervalle(1, l1 - 1);
    uint32_t k = l1;
    while (uint32_t(domaines.NombreSemainesOuvrees(d[0])) < l1 && k <= c)
        d[0] = d[0] + Intervalle(k, k), ++k;
    // The same growth from the first free week: starting at 15 with l2 at 12, it takes 15 to 26,
    // then one more week for each worked week still lacking.
    d[1] = Intervalle(k, k + l2 - 1);
    k += l2;
    while (uint32_t(domaines.NombreSemainesOuvrees(d[1])) < l2 && k <= c)
        d[1] = d[1] + Intervalle(k, k), ++k;
    // The last trimester takes whatever remains, holiday weeks included, so the three together
    // reach the end of the year.
    d[2] = Intervalle(k, c);
    const TypeOrigineCreationAlternance origines[] = {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2,
                                                      OCA_PreSiTrim_T3};
    // Kept for the second loop, which links the two-trimester alternances to these same periods.
    std::array<uint32_t, 3> periodes{};
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        // The alternance and the period must both exist before they can be linked. An alternance
        // taken over here keeps its old domain, since the last argument is false.
        const uint32_t a = CreerOuReprendreAlternance(
            origines[i], QStringLiteral("T") + n, numerateurs[i], ToutesLesSemaines, d[i], false);
        b.XiAlternance->SetNumeroAlternancePredefinie(origines[i], a);
        const QString libelle = QStringLiteral("Trimestre ") + n;
        periodes[i] = CreerOuReprendrePeriode(OCPC_Expl_Trimestriel, libelle, d[i], AD.Calendrier,
                                              QStringLiteral("T") + n,
                                              PaletteCouleursPeriodes[2 + i], libelle);
        LierPeriodeAuCalendrier(OCRAPCC_Expl_Trimestrielles, a, periodes[i], AD.Calendrier);
    }
    const struct {
        int Premier, Second;
        TypeOrigineCreationAlternance Origine;
        const char *Code;
    } paires[] = {{0, 1, OCA_PreSiTrim_T12, "T12"},
                  {0, 2, OCA_PreSiTrim_T13, "T13"},
                  {1, 2, OCA_PreSiTrim_T23, "T23"}};
    const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
    // Each pair covers the union of two domains and the sum of two numerators: with 12, 12 and 11,
    // T12 gets 24 while T13 and T23 get 23. The domain is forced here, so a pair left from an
    // earlier split loses the links that no longer fit before the new ones are created.
    for (const auto &p : paires) {
        const uint32_t a = CreerOuReprendreAlternance(
            p.Origine, QString::fromLatin1(p.Code), numerateurs[p.Premier] + numerateurs[p.Second],
            ToutesLesSemaines, d[p.Premier] + d[p.Second], true);
        b.XiAlternance->SetNumeroAlternancePredefinie(p.Origine, a);
        uint32_t cree = 0;
        liens->Creer(OCRAPCC_Expl_Trimestrielles, a, periodes[p.Premier], AD.Calendrier, cree);
        liens->Creer(OCRAPCC_Expl_Trimestrielles, a, periodes[p.Second], AD.Calendrier, cree);
    }
}

// The same scheme as the trimesters with two parts and no combined alternances: the first semester
// grows until it holds its number of worked weeks, the second takes the rest.
void TServicePeriodeCalendrier::DecouperEnSemestres(TDecoupage &AD) {
    TBaseViVur &b = *BaseViVur();
    TRequetesDomaines &domaines = *b.RequetesDomaines;
    const uint32_t nbSem = b.ParametresAnnee->GetNombreSemaines();
    // An odd week goes to the first semester: 35 weeks give 18 and 17.
    const std::array<uint32_t, 2> numerateurs = {(nbSem + 1) / 2, nbSem / 2};
    const uint32_t c = AD.DernierCycle;
    const uint32_t w = uint32_t(domaines.NombreSemainesOuvrees(Intervalle(1, c)));
    if (w < 2)
        throw EArgumentInvalide(
            QStringLiteral("Nombre de Cycles insuffisantes pour un découpage en semestre"));
    uint32_t l1 = NombreSemainesSemestre1;
    // Keeps at least one worked week for the second semester. With a set length of 18 and only 15
    // worked weeks, the first gets 7 and the second the other 8.
    if (w <= l1) l1 = w / 2;
    std::array<TypeDomaine, 2> d;
    d[0] = Intervalle(1, l1);
    uint32_t k = l1 + 1;
    while (uint32_t(domaines.NombreSemainesOuvrees(d[0])) < l1 && k <= c)
        d[0] = d[0] + Intervalle(k, k), ++k;
    d[1] = Intervalle(k, c);
    const TypeOrigineCreationAlternance origines[] = {OCA_PreSiSem_S1, OCA_PreSiSem_S2};
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        const uint32_t a = CreerOuReprendreAlternance(
            origines[i], QStringLiteral("S") + n, numerateurs[i], ToutesLesSemaines, d[i], false);
        b.XiAlternance->SetNumeroAlternancePredefinie(origines[i], a);
        const QString libelle = QStringLiteral("Semestre ") + n;
        const uint32_t p =
            CreerOuReprendrePeriode(OCPC_Expl_Semestriel, libelle, d[i], AD.Calendrier,
                                    QStringLiteral("S") + n, PaletteCouleursPeriodes[i], libelle);
        LierPeriodeAuCalendrier(OCRAPCC_Expl_Semestrielles, a, p, AD.Calendrier);
    }
}

// Creates one period and one alternance for each cycle of the year, holiday weeks included.
// MettreAJourHebdoSelonFrequence later recognises untouched weeks by the exact codes,
// abbreviations and colours written here, so the two must change together.
void TServicePeriodeCalendrier::DecouperEnSemaines(TDecoupage &AD) {
    TBaseViVur &b = *BaseViVur();
    const TypeModeGrillesTav mode = b.ParametresGrille->GetGrillesTavEnCycle();
    const bool enCycle = mode == TMG_CycleAvecferies || mode == TMG_CycleSansFeries;
    const QString mot = enCycle ? QStringLiteral("Cycle") : QStringLiteral("Semaine");
    const QString motFerie =
        enCycle ? QStringLiteral("Cycle férié") : QStringLiteral("Semaine fériée");
    if (AD.DernierCycle < 2)
        throw EArgumentInvalide(QStringLiteral(
            "Nombre de semaines/cycles insuffisants pour un découpage hebdomadaire"));
    for (uint32_t c = 1; c <= AD.DernierCycle; ++c) {
        const TypeDomaine d = Intervalle(c, c);
        const QString n = QString::number(c);
        uint32_t a = 0, p = 0;
        // Worked week 7 gets alternance code 7 with numerator 1; holiday week 7 gets F7 with
        // numerator 0. The period's abbreviation is a plain F, but the code needs the number
        // because two alternances cannot share one.
        if (AD.Frequences[0].Contient(c)) {
            const TColor couleur =
                AD.Frequences[1].Contient(c)
                    ? b.ParametresAnnee->GetCouleurFrequence(TypeFrequencePlace::QZ1)
                : AD.Frequences[2].Contient(c)
                    ? b.ParametresAnnee->GetCouleurFrequence(TypeFrequencePlace::QZ2)
                    : CouleurSemaineFeriee;
            a = CreerOuReprendreAlternance(OCA_Expl_Hebdo, n, 1, ToutesLesSemaines, d, false);
            p = CreerOuReprendrePeriode(OCPC_Expl_Hebdo, mot + QLatin1Char(' ') + n, d,
                                        AD.Calendrier, n, couleur, n);
        } else {
            a = CreerOuReprendreAlternance(OCA_Expl_Hebdo, QStringLiteral("F") + n, 0,
                                           ToutesLesSemaines, d, false);
            p = CreerOuReprendrePeriode(OCPC_Expl_Hebdo, motFerie + QLatin1Char(' ') + n, d,
                                        AD.Calendrier, QStringLiteral("F"), CouleurSemaineFeriee,
                                        QStringLiteral("F"));
        }
        LierPeriodeAuCalendrier(OCRAPCC_Expl_Hebdo, a, p, AD.Calendrier);
    }
}

// Finds the alternance to use or creates it. One that is taken over keeps its numerator, and its
// domain too unless AForcerDomaine is set; only its frequency choice is written in both cases.
uint32_t TServicePeriodeCalendrier::CreerOuReprendreAlternance(
    TypeOrigineCreationAlternance AOrigine, const QString &ACode, uint32_t ANumerateur,
    TypeChoixFrequencePlace AChoix, TypeDomaine ADomaine, bool AForcerDomaine) {
    TBaseViVur &b = *BaseViVur();
    TXiAlternance &alternances = *b.XiAlternance;
    const auto service = DonnerService<IServiceAlternance>(b);
    uint32_t trouvee = 0;
    // The test relies on the order of the enumeration: origins in this range are looked up by
    // origin, the others by code, whoever created the alternance that bears it.
    if (AOrigine >= OCA_Vide && AOrigine <= OCA_PreSiSem_S2) {
        trouvee = alternances.NumeroDOrigine(AOrigine);
        if (trouvee == 0) {
            // The predefined alternance is missing but its code may be in use. The holder is
            // renamed to free the code; it is not taken over.
            const uint32_t autre = alternances.NumeroDeCode(ACode);
            if (autre != 0) RenommerAlternanceEnConflit(autre, ACode);
        }
    } else {
        trouvee = alternances.NumeroDeCode(ACode);
    }
    if (trouvee == 0) {
        uint32_t cree = 0;
        service->Creer(AOrigine, ACode, ANumerateur, AChoix, ADomaine, cree);
        return cree;
    }
    service->ModifierChoixFrequence(trouvee, AChoix);
    if (AForcerDomaine) {
        service->ModifierDomaineAlternance(trouvee, ADomaine);
        auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
        const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
        const uint32_t vide = alternances.NumeroAlternancePredefinie(OCA_Vide);
        // Once the domain has changed, a link stays only if its period covers exactly the same
        // weeks. For the others the link is deleted and the courses are passed on to be switched
        // from this alternance to the empty one over the period's weeks.
        for (const uint32_t l : tableLiens.RelationsDeAlternance(trouvee)) {
            if (!tableLiens.Existe(l)) continue;
            // Copied, because its calendar is still read after the link has been deleted.
            const auto lien = tableLiens.GetExistant(l);
            const TypeDomaine dp =
                b.XiPeriodeCalendrier->DomaineDePeriode(lien.NumeroPeriodeCalendrier);
            if (tableLiens.DomaineAlternance(trouvee) == dp) continue;
            liens->Supprimer(l);
            ChangerAlternanceDesCours(lien.NumeroCalendrier, dp, trouvee, vide);
        }
    }
    return trouvee;
}

void TServicePeriodeCalendrier::RenommerAlternanceEnConflit(uint32_t AAlternance,
                                                            const QString &ACode) {
    TXiAlternance &alternances = *BaseViVur()->XiAlternance;
    // The string_view stops before the terminating zero, which a loop over the array itself would
    // try as a letter.
    for (const char lettre : std::string_view(LettresPourRenommage)) {
        // Short codes get the letter at the end, longer ones have their first character replaced:
        // T1 becomes T1U, T12 becomes U12. The first result that no alternance bears is taken.
        const QString code =
            ACode.size() < 3 ? ACode + QLatin1Char(lettre) : QLatin1Char(lettre) + ACode.mid(1);
        if (alternances.NumeroDeCode(code) != 0) continue;
        DonnerService<IServiceAlternance>(*BaseViVur())->ModifierCode(AAlternance, code);
        return;
    }
    // Every letter taken: the new alternance would repeat the code, which the table refuses.
    throw EArgumentInvalide(QStringLiteral("Aucun code libre pour renommer l'alternance ") + ACode);
}

uint32_t TServicePeriodeCalendrier::CreerOuReprendrePeriode(
    TypeOrigineCreationPeriodeCalendrier AOrigine, const QString &ALibelle, TypeDomaine ADomaine,
    uint32_t ACalendrier, const QString &AAbreviation, TColor ACouleur,
    const QString &ALibelleRacine) {
    TBaseViVur &b = *BaseViVur();
    const auto service = DonnerService<IServicePeriodeCalendrier>(b);
    // A period is taken over only when both its weeks and its label match; the same weeks under
    // another label lead to a new period.
    uint32_t p = b.XiPeriodeCalendrier->NumeroPeriodeDeDomaineEtLibelle(ADomaine, ALibelle);
    if (p != 0) {
        service->ModifierOrigineCreation(p, AOrigine);
    } else {
        // A new period is opened explicitly, while one taken over keeps its closed state. Neither
        // case links a period taken over to ACalendrier: that is left to LierPeriodeAuCalendrier.
        service->Creer(AOrigine, ALibelle, ADomaine, ACalendrier, p);
        service->ModifierEstCloturee(p, false);
    }
    // Written in both cases, so the abbreviation, colour and root label of a period taken over are
    // replaced by those of the split.
    service->ModifierAbreviation(p, AAbreviation);
    service->ModifierCouleur(p, ACouleur);
    service->ModifierLibelleRacine(p, ALibelleRacine);
    return p;
}

// Works in two steps: the period is first attached to the calendar through the empty alternance,
// unless that link exists, and then given its real alternance. ModifierAlternance receives no
// calendar, so the attachment has to be in place before it is called.
void TServicePeriodeCalendrier::LierPeriodeAuCalendrier(TypeOrigineCreationRAPCC AOrigine,
                                                        uint32_t AAlternance, uint32_t APeriode,
                                                        uint32_t ACalendrier) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t vide = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    if (b.XiRelationAlternancePeriodeCalendrierCalendrier
            ->NumeroRelationAlternancePeriodeCalendrier(vide, APeriode, ACalendrier) == 0) {
        uint32_t cree = 0;
        DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b)->Creer(
            AOrigine, vide, APeriode, ACalendrier, cree);
    }
    DonnerService<IServicePeriodeCalendrier>(b)->ModifierAlternance(APeriode, AAlternance);
}

// Brings one week of the weekly calendar into line with the current holidays and frequencies.
// Label, abbreviation, colour and alternance are judged separately, and whatever no longer has its
// standard form is taken as customised and left alone.
void TServicePeriodeCalendrier::MettreAJourHebdoSelonFrequence(uint32_t ANumeroPeriodeCalendrier) {
    TBaseViVur &b = *BaseViVur();
    TXiPeriodeCalendrier &periodes = *b.XiPeriodeCalendrier;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    VerifierArticleModifiable(&periodes, ANumeroPeriodeCalendrier);
    const uint32_t h = b.XiCalendrier->NumeroDuModele(Hebdomadaire);
    if (h == 0) throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    TGardeTransaction garde(OuvrirTransaction(false));
    TypePeriodeCalendrier p = periodes.GetExistant(ANumeroPeriodeCalendrier);
    const int32_t premier = p.DomainePeriode.PremierCycle();
    // An empty domain has no first cycle and gives 0, which must be ruled out before the
    // single-week comparison. A period outside the weekly calendar, or over several weeks, is left
    // unchanged without an error.
    const uint32_t c = premier < 1 ? 0 : uint32_t(premier);
    if (!tableLiens.EstPeriodeDuCalendrier(ANumeroPeriodeCalendrier, h) || c == 0 ||
        p.DomainePeriode != Intervalle(c, c)) {
        garde.Valider();
        return;
    }
    TParametresAnnee &annee = *b.ParametresAnnee;
    const QString n = QString::number(c);
    const QString semaine = QStringLiteral("Semaine ") + n;
    const QString ferie = QStringLiteral("Semaine fériée ") + n;
    const TColor qz1 = annee.GetCouleurFrequence(TypeFrequencePlace::QZ1);
    const TColor qz2 = annee.GetCouleurFrequence(TypeFrequencePlace::QZ2);
    // Both standard forms are accepted, since the week may be passing from one to the other:
    // Semaine 12 becomes Semaine fériée 12 when its last worked day goes, but a label typed by
    // hand stays.
    const bool libelleStandard = p.Libelle == semaine || p.Libelle == ferie;
    const bool abreviationStandard = p.Abreviation == QLatin1String("F") || p.Abreviation == n;
    const bool couleurStandard =
        p.Couleur == CouleurSemaineFeriee || p.Couleur == qz1 || p.Couleur == qz2;
    const bool sansJourOuvre = b.RequetesDomaines->NombreSemainesOuvrees(p.DomainePeriode) == 0;
    const QString libelle = sansJourOuvre ? ferie : semaine;
    const QString abreviation = sansJourOuvre ? QStringLiteral("F") : n;
    const uint32_t numerateur = sansJourOuvre ? 0 : 1;
    const QString code = sansJourOuvre ? QStringLiteral("F") + n : n;
    const TColor couleur = sansJourOuvre ? CouleurSemaineFeriee
                           : annee.GetDomaineFrequence(TypeFrequencePlace::QZ1).Contient(c) ? qz1
                           : annee.GetDomaineFrequence(TypeFrequencePlace::QZ2).Contient(c)
                               ? qz2
                               : CouleurSemaineFeriee;
    bool ecrire = false;
    if (libelleStandard && p.Libelle != libelle) p.Libelle = libelle, ecrire = true;
    // The root label follows the abbreviation, and is also put right when it is the only one that
    // differs.
    if (abreviationStandard && (p.Abreviation != abreviation || p.LibelleRacine != abreviation))
        p.Abreviation = p.LibelleRacine = abreviation, ecrire = true;
    if (couleurStandard && p.Couleur != couleur) p.Couleur = couleur, ecrire = true;
    // One write carries the changed fields together, and none happens when the row is already up
    // to date.
    if (ecrire) periodes.Modifier(ANumeroPeriodeCalendrier, p);
    const uint32_t cur = tableLiens.AlternanceDePeriode(ANumeroPeriodeCalendrier, h);
    const uint32_t vide = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    // Continues only when the period has one definite alternance in the weekly calendar, other
    // than the empty one.
    if (cur != AucuneAlternanceUnique && cur != vide && b.XiAlternance->Existe(cur)) {
        const TypeAlternance a = b.XiAlternance->GetExistant(cur);
        // For week 12 the standard alternances are 12 with numerator 1 and F12 with numerator 0.
        // Another code or numerator means it was customised, and it is then kept.
        const bool standard = (a.Numerateur == 1 && a.Code == n) ||
                              (a.Numerateur == 0 && a.Code == QStringLiteral("F") + n);
        const auto alternances = DonnerService<IServiceAlternance>(b);
        const auto service = DonnerService<IServicePeriodeCalendrier>(b);
        if (standard) {
            const uint32_t x = b.XiAlternance->NumeroDeCode(code);
            if (x != 0) {
                const TCardinalDynArray liensX = tableLiens.RelationsDeAlternance(x);
                // An alternance that already bears the wanted code is free if it has no link, or
                // if it is unused in the weekly calendar and covers exactly this week. When it is
                // the current one, its own link makes it count as taken.
                const bool prise =
                    !liensX.isEmpty() &&
                    (!tableLiens.RelationsDAlternanceDansCalendrier(x, h).isEmpty() ||
                     b.XiAlternance->GetExistant(x).DomaineAlternance != p.DomainePeriode);
                if (prise) {
                    // Being taken by the period itself needs no change. Taken elsewhere, it cannot
                    // be shared, and the period falls back to the empty alternance.
                    if (cur != x) service->ModifierAlternance(ANumeroPeriodeCalendrier, vide);
                } else {
                    alternances->ModifierChoixFrequence(x, ToutesLesSemaines);
                    service->ModifierAlternance(ANumeroPeriodeCalendrier, x);
                }
            } else if (numerateur != a.Numerateur) {
                // Nobody bears the wanted code. If this link is the alternance's only one, the
                // alternance is converted in place, for instance 12 with 1 into F12 with 0.
                // Otherwise converting it would alter the other links too, so the period is given
                // the empty one.
                if (tableLiens.RelationsDeAlternance(cur).size() == 1) {
                    alternances->ModifierCode(cur, code);
                    alternances->ModifierNumerateur(cur, numerateur);
                    alternances->ModifierDomaineAlternance(cur, p.DomainePeriode);
                } else {
                    service->ModifierAlternance(ANumeroPeriodeCalendrier, vide);
                }
            }
        }
    }
    garde.Valider();
}

void TServicePeriodeCalendrier::DecouperPourTestAuto(TDecoupage &AD, TDateTime ADebut,
                                                     TDateTime AFin) {
    TBaseViVur &b = *BaseViVur();
    TRequetesDatesCycles &dates = *b.RequetesDatesCycles;
    // The holidays are replaced before the periods are created, because the numerators of their
    // alternances are counted in worked weeks.
    const TypeIntervalDateTime retirer[] = {{ADebut, AFin}};
    const TypeIntervalDateTime ajouter[] = {
        {dates.PremierJourSemaine(14), dates.PremierJourSemaine(23)}};
    bool deposes = false;
    DonnerService<IServiceJourFerie>(b)->ModifierLesDatesFeriees(
        TypeDateEffet::MakeAnnuel, retirer, ajouter, true, true, false, false, {}, deposes);
    // The specifications cover weeks 1 to 52 without a gap. The last one is clipped to a shorter
    // year, but a year of fewer than 21 weeks leaves it empty and one of more than 52 leaves weeks
    // uncovered; both are refused. An empty last field means a period without an alternance of its
    // own.
    const TypeSpecPeriode specs[] = {
        TypeSpecPeriode::Create(QStringLiteral("TestNormal1"), QStringLiteral("N1"),
                                Intervalle(1, 10), 0xFF0000, QStringLiteral("N1")),
        TypeSpecPeriode::Create(QStringLiteral("TestMono1"), QStringLiteral("M1"),
                                Intervalle(11, 11), 0x0000FF, QString()),
        TypeSpecPeriode::Create(QStringLiteral("TestMono2"), QStringLiteral("M2"),
                                Intervalle(12, 12), 0x0000FF, QString()),
        TypeSpecPeriode::Create(QStringLiteral("TestPatho1"), QStringLiteral("P1"),
                                Intervalle(13, 14), 0x0000FF, QString()),
        TypeSpecPeriode::Create(QStringLiteral("TestPatho2"), QStringLiteral("P2"),
                                Intervalle(15, 20), 0x0000FF, QString()),
        TypeSpecPeriode::Create(QStringLiteral("TestNormal2"), QStringLiteral("N2"),
                                Intervalle(21, 52), 0xFF0000, QStringLiteral("N2"))};
    CreerPeriodesDepuisSpecifications(AD.Calendrier, specs);
}

// Creates the periods one after another and checks them as it goes, so a refusal can come after
// rows have been written. It opens no transaction: the caller must hold one.
void TServicePeriodeCalendrier::CreerPeriodesDepuisSpecifications(
    uint32_t ACalendrier, std::span<const TypeSpecPeriode> ASpecifications) {
    TBaseViVur &b = *BaseViVur();
    const TypeDomaine annee =
        Intervalle(1, uint32_t(std::max(0, b.RequetesDatesCycles->NombreSemaines())));
    const auto service = DonnerService<IServicePeriodeCalendrier>(b);
    TypeDomaine cumul;
    for (const TypeSpecPeriode &spec : ASpecifications) {
        // Weeks beyond the year are cut off silently; the refusal below comes only when none is
        // left.
        const TypeDomaine d = spec.DomainePeriode * annee;
        if (d.EstVide())
            throw EArgumentInvalide(
                ChargerChaineRessourceTraduite(ServiceVuz_PeriodeCalendrier_RS_PeriodeHorsAnnee));
        if (!d.EstDisjoint(cumul))
            throw EArgumentInvalide(ChargerChaineRessourceTraduite(
                ServiceVuz_PeriodeCalendrier_RS_RecouvrementPeriodes));
        TypePeriodeCalendrier p = b.XiPeriodeCalendrier->Defaut();
        p.OrigineCreation = OCPC_Utilisateur;
        p.Libelle = p.LibelleRacine = spec.LibellePeriode;
        p.DomainePeriode = d;
        p.Abreviation = spec.AbreviationPeriode;
        p.Couleur = spec.CouleurPeriode;
        p.EstCloturee = false;
        uint32_t periode = 0;
        service->CreerSurModele(p, ACalendrier, periode);
        // Added before the alternance is dealt with, so that a period without one still counts as
        // covering its weeks.
        cumul = cumul + d;
        if (periode == 0)
            throw EEtapeRefusee(ChargerChaineRessourceTraduite(
                ServiceVuz_PeriodeCalendrier_RS_RefusCreationPeriode));
        if (spec.CodeAlternance.isEmpty()) continue;
        uint32_t alternance = 0;
        DonnerService<IServiceAlternance>(b)->Creer(
            OCA_Utilisateur, spec.CodeAlternance,
            uint32_t(b.RequetesDomaines->NombreSemainesOuvrees(d)), ToutesLesSemaines, d,
            alternance);
        if (alternance == 0)
            throw EEtapeRefusee(ChargerChaineRessourceTraduite(
                ServiceVuz_PeriodeCalendrier_RS_RefusCreationAlternance));
        LierPeriodeAuCalendrier(OCRAPCC_Utilisateur, alternance, periode, ACalendrier);
    }
    // Can be judged only once every specification has been added up. In a year of 40 weeks,
    // periods over 1 to 20 and 22 to 40 leave week 21 uncovered and are refused.
    if (!(annee <= cumul))
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_PeriodeCalendrier_RS_PeriodesNonExhaustives));
}
