/*
 * Creates, renames, reorders, resets, splits and deletes calendars, keeping periods, links,
 * classes and courses in step with the calendar rows. The larger operations work under a
 * transaction guard, partly on the tables and partly through neighbouring services, and as a rule
 * tell the listeners after Valider. Where one operation is built from others, as ChangerModele is
 * from a deletion and a creation, a hold keeps the listeners suspended during the inner steps, and
 * the outer method sends its own notices once its hold has ended. Calendar number 0 stands for no
 * calendar.
 */
#include "services/calendrier/ServiceCalendrier.h"

#include "services/calendrier/CouleursPeriodes.h"
#include "services/calendrier/NotificationsCalendrier.h"
#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/calendrier/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/contrats/ServicesAutourDesCalendriers.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Classe.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QStringList>

TAV_RESSOURCE(ServiceVuz_Calendrier, RS_DomaineVide, "Le domaine spécifié est vide")
TAV_RESSOURCE(ServiceVuz_Calendrier, RS_CalendrierObligatoire, "Le calendrier est obligatoire")
TAV_RESSOURCE(ServiceVuz_Calendrier, RS_PeriodeExisteDeja,
              "La période spécifiée existe déjà sur ce calendrier")
TAV_RESSOURCE(ServiceVuz_Calendrier, RS_PasUneScission,
              "Le domaine spécifié n'est pas une scission de période existante")

void TServiceCalendrier::DefinirProxies() {
    TXiClientServeur_ *calendriers = BaseViVur()->XiCalendrier;
    const auto info = InfoServiceInvocableAuto<IServiceCalendrier>();
    // The parameters are bound by name, so these strings have to match the spelling in
    // TAV_METHODES_IServiceCalendrier, and a renamed parameter must be changed here too.
    // ScinderNouvellePeriode appears in two bindings because it takes a calendar number and
    // returns a period number. ARang is left out, being a position and not a row number.
    LierNumerosArticle(*info, {"Creer", "CreerCalendrierEtPeriodes", "ChangerModele"},
                       "ANumeroCree", calendriers);
    LierNumerosArticle(*info,
                       {"ModifierLibelle", "Supprimer", "ChangerModele", "ScinderNouvellePeriode"},
                       "ANumeroCalendrier", calendriers);
    LierNumerosArticle(*info, {"ScinderNouvellePeriode"}, "ANumeroPeriodeCreee",
                       BaseViVur()->XiPeriodeCalendrier);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceCalendrier::Creer(const QString &ALibelle, TypeModeleCalendrier AModele,
                               uint32_t ARang, uint32_t &ANumeroCree) {
    TBaseViVur &b = *BaseViVur();
    TXiCalendrier &calendriers = *b.XiCalendrier;
    TypeCalendrier c = calendriers.Defaut();
    c.Libelle = ALibelle;
    c.ModeleCalendrier = AModele;
    // With three calendars in the table, rank 0 becomes 4. In an empty table it becomes 1, which
    // makes the new calendar the default one when the call comes from CreerCalendrierEtPeriodes.
    c.Rang = ARang != 0 ? ARang : uint32_t(calendriers.NombreArticles() + 1);
    // A calendar without its whole-year links would be left by a refusal of them.
    TGardeTransaction garde(OuvrirTransaction(false));
    ANumeroCree = calendriers.Creer(c);
    DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b)
        ->CreerAnnuellesCalendrier(ANumeroCree);
    garde.Valider();
    NotifierApresModificationPeriodes(b);
}

// Only the calendar listener is told, as a new label leaves periods and links as they were.
void TServiceCalendrier::ModifierLibelle(uint32_t ANumeroCalendrier, const QString &ALibelle) {
    TBaseViVur &b = *BaseViVur();
    ModifierArticle(*b.XiCalendrier, ANumeroCalendrier,
                    [&](TypeCalendrier &C) { C.Libelle = ALibelle; });
    NotifierModificationCalendrier(b, ANumeroCalendrier, NCOC_Modifier);
}

// Both notices wait until SupprimerCalendrier has returned, hence until its guard is validated.
// When no rank moved, deplaces is empty and the second call does nothing.
void TServiceCalendrier::Supprimer(uint32_t ANumeroCalendrier) {
    TCardinalDynArray cours, deplaces;
    SupprimerCalendrier(ANumeroCalendrier, true, cours, deplaces);
    TBaseViVur &b = *BaseViVur();
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendriers(b, deplaces, NCOC_ModifierRang);
}

// Shared by Supprimer, which closes the gap in the ranks, and by ChangerModele, which keeps the
// rank free for the calendar it creates next. Whatever refers to the calendar is removed or
// redirected first, and the row itself goes last.
void TServiceCalendrier::SupprimerCalendrier(uint32_t ANumeroCalendrier, bool ARecalerRangs,
                                             TCardinalDynArray &ACours,
                                             TCardinalDynArray &ADeplaces) {
    TBaseViVur &b = *BaseViVur();
    TXiCalendrier &calendriers = *b.XiCalendrier;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    calendriers.VerifierExistence(ANumeroCalendrier, false);
    // Chosen while the calendar still exists. It is 0 when there is no other calendar, and the
    // classes and courses below are then left without one.
    const uint32_t remplacant = calendriers.PremierCalendrierAutreQue(ANumeroCalendrier);
    TGardeTransaction garde(OuvrirTransaction(false));
    DonnerService<IServiceDisponibilite>(b)->SupprimerAvantSuppressionPeriode(ANumeroCalendrier);
    TCardinalDynArray propres;
    for (const uint32_t p : tableLiens.PeriodesPropresAuCalendrier(ANumeroCalendrier))
        propres.append(p);
    if (!propres.isEmpty())
        DonnerService<IServicePeriodeCalendrier>(b)->SupprimerTableau(propres, OOT_AnnulerSiErreur);
    // Read after the calendar's own periods have gone, so that it lists the links as they stand
    // then, including those to periods shared with other calendars.
    const TCardinalDynArray liens = tableLiens.RelationsDuCalendrier(ANumeroCalendrier);
    if (!liens.isEmpty())
        DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b)->SupprimerTableau(
            liens, OOT_AnnulerSiErreur);
    // Kept in a local because the model is needed for the cases below and the rank is still needed
    // after the row has been deleted.
    const TypeCalendrier ligne = calendriers.GetExistant(ANumeroCalendrier);
    // The predefined alternances of the trimesters or semesters are set back to 0, so that they no
    // longer point to anything of the deleted calendar. The other models skip this step.
    if (ligne.ModeleCalendrier == Trimestriel)
        for (const auto genre : {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3,
                                 OCA_PreSiTrim_T12, OCA_PreSiTrim_T13, OCA_PreSiTrim_T23})
            b.XiAlternance->SetNumeroAlternancePredefinie(genre, 0);
    else if (ligne.ModeleCalendrier == Semestriel)
        for (const auto genre : {OCA_PreSiSem_S1, OCA_PreSiSem_S2})
            b.XiAlternance->SetNumeroAlternancePredefinie(genre, 0);
    const TCardinalDynArray classes =
        b.XiClasse->ClassesAvecNumeroCalendrierPreferentiel(ANumeroCalendrier);
    if (!classes.isEmpty())
        DonnerService<IServiceClasse>(b)->ModifierCalendrierPreferentielTableau(
            classes, remplacant, OOT_AnnulerSiErreur);
    // The list has to be taken before the move, since afterwards these courses belong to the
    // replacement and can't be told from its own. ChangerModele uses it to hand them to the new
    // calendar.
    ACours = b.XiCours->CoursDeCalendrier(ANumeroCalendrier);
    if (!ACours.isEmpty())
        DonnerService<IServiceCoursDirect>(b)->ModifierCalendrier(ACours, remplacant);
    // Sent while the row still exists, so that a listener can still read the calendar. This is the
    // one notice of the deletion that goes out inside the transaction.
    NotifierModificationCalendrier(b, ANumeroCalendrier, NCOC_AvantSupprimer);
    calendriers.Supprimer({ANumeroCalendrier});
    RecalerRangs(ligne.Rang, ARecalerRangs, ADeplaces);
    garde.Valider();
}

// Moves each later calendar into the rank freed just before it. If rank 2 is freed and ranks 1, 3
// and 4 remain, 1 is skipped, 3 becomes 2 and frees 3, then 4 becomes 3. The last two end in
// ADeplaces, in that order, for the caller to announce.
void TServiceCalendrier::RecalerRangs(uint32_t ARangLibere, bool ARecaler,
                                      TCardinalDynArray &ADeplaces) {
    if (!ARecaler) return;
    TXiCalendrier &calendriers = *BaseViVur()->XiCalendrier;
    const TInhibitionNotificationsCalendrier inhibition(*BaseViVur());
    // The order is copied first because the loop below rewrites the very ranks it comes from.
    TCardinalDynArray parRang;
    for (int32_t r = 1; r <= calendriers.NombreArticles(); ++r)
        parRang.append(calendriers.NumeroParRang(r));
    uint32_t rang = ARangLibere;
    for (const uint32_t c : parRang) {
        const uint32_t rangC = calendriers.GetRang(c);
        if (rangC <= rang) continue;
        ModifierRang(c, rang);
        // Has an effect only for the calendar that has just reached rank 1, which happens when the
        // deleted one was the first.
        AffecterCalendrierParDefaut(c);
        rang = rangC;
        ADeplaces.append(c);
    }
}

// Sends both notices at once. During RecalerRangs they fall under its hold, which is why Supprimer
// announces the moved calendars itself.
void TServiceCalendrier::ModifierRang(uint32_t ANumeroCalendrier, uint32_t ARang) {
    TBaseViVur &b = *BaseViVur();
    ModifierArticle(*b.XiCalendrier, ANumeroCalendrier, [&](TypeCalendrier &C) { C.Rang = ARang; });
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendrier(b, ANumeroCalendrier, NCOC_ModifierRang);
}

void TServiceCalendrier::AffecterCalendrierParDefaut(uint32_t ANumeroCalendrier) {
    TBaseViVur &b = *BaseViVur();
    // Reads the rank from the row, so the calendar must already exist with its final rank when
    // this is called.
    if (b.XiCalendrier->GetRang(ANumeroCalendrier) != 1) return;
    TCardinalDynArray classes = b.XiClasse->ClassesAvecNumeroCalendrierPreferentiel(0);
    // The reserved class keeps 0 as its preferred calendar. It has to leave the list before the
    // update, which applies to every class in it.
    classes.removeAll(b.XiClasse->ClasseReservee());
    if (!classes.isEmpty())
        DonnerService<IServiceClasse>(b)->ModifierCalendrierPreferentielTableau(
            classes, ANumeroCalendrier, OOT_ContinuerSiErreur);
    // Courses need no list: those that hold 0 are replaced in one call.
    DonnerService<IServiceCoursDirect>(b)->RemplacerCalendrier(0, ANumeroCalendrier);
}

namespace {

QString LibelleModele(TypeModeleCalendrier AModele) {
    switch (AModele) {
    case Trimestriel: return QStringLiteral("Trimestriel");
    case Semestriel: return QStringLiteral("Semestriel");
    case Hebdomadaire: return QStringLiteral("Hebdomadaire");
    case Personnalise: return QStringLiteral("Personnalisé");
    case PourTestAuto: return QStringLiteral("(pathologique)");
    }
    // Reached only by a value outside the cases above, which gets an empty label.
    return {};
}

} // namespace

void TServiceCalendrier::CreerCalendrierEtPeriodes(TypeModeleCalendrier AModele, uint32_t ARang,
                                                   uint32_t &ANumeroCree) {
    TBaseViVur &b = *BaseViVur();
    TXiCalendrier &calendriers = *b.XiCalendrier;
    {
        TGardeTransaction garde(OuvrirTransaction(false));
        // Declared after the guard and in the same block, so it is released first, when the block
        // ends. The notices after the block can then reach the listeners, unless a caller such as
        // ChangerModele still has a hold of its own.
        const TInhibitionNotificationsCalendrier inhibition(b);
        QString libelle = LibelleModele(AModele);
        // Custom calendars can be several, so they are numbered. If "Personnalisé 1" and
        // "Personnalisé 3" are taken, the new one becomes "Personnalisé 2". Only labels of custom
        // calendars are compared, and the search ends because that list is finite.
        if (AModele == Personnalise) {
            QStringList pris;
            for (const uint32_t c : calendriers.TousLesNumeros()) {
                const TypeCalendrier &ligne = *calendriers.GetArticleExistant(c);
                if (ligne.ModeleCalendrier == Personnalise) pris.append(ligne.Libelle);
            }
            const QString modele = libelle;
            for (int n = 1;; ++n) {
                libelle = modele + QLatin1Char(' ') + QString::number(n);
                if (!pris.contains(libelle)) break;
            }
        }
        Creer(libelle, AModele, ARang, ANumeroCree);
        const TypeModeleCalendrier modele = calendriers.GetExistant(ANumeroCree).ModeleCalendrier;
        TRequetesDatesCycles &dates = *b.RequetesDatesCycles;
        const int32_t semaines = dates.NombreSemaines();
        const TypeDomaine frequences[] = {
            b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H),
            b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1),
            b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2)};
        // The periods run from the first day of week 1 to the last day of the last week. The three
        // frequency domains are passed in the order H, QZ1, QZ2, which has to be kept because the
        // callee receives them by position.
        DonnerService<IServicePeriodeCalendrier>(b)->CreerPourCalendrier(
            modele, ANumeroCree, dates.PremierJourSemaine(1), dates.DernierJourSemaine(semaines),
            frequences);
        // Does nothing unless the new calendar has rank 1. Classes and courses that name no
        // calendar then receive this one.
        AffecterCalendrierParDefaut(ANumeroCree);
        garde.Valider();
    }
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendrier(b, ANumeroCree, NCOC_Creer);
}

// Deletes the calendar and creates another, so the number changes and callers must go on with
// ANumeroCree. Both steps lie inside one outer transaction, and the notices they send fall under
// the hold taken here.
void TServiceCalendrier::ChangerModele(uint32_t ANumeroCalendrier,
                                       TypeModeleCalendrier AModeleCalendrier,
                                       uint32_t &ANumeroCree) {
    TBaseViVur &b = *BaseViVur();
    if (!b.XiCalendrier->Existe(ANumeroCalendrier))
        throw EArgumentInvalide(QStringLiteral("Erreur calendrier inexistant"));
    {
        TGardeTransaction garde(OuvrirTransaction(false));
        const TInhibitionNotificationsCalendrier inhibition(b);
        // Read before the deletion, which removes the row. Passing false below leaves this rank
        // unoccupied, so the new calendar can take it without moving the others.
        const uint32_t rang = b.XiCalendrier->GetRang(ANumeroCalendrier);
        TCardinalDynArray cours, deplaces;
        SupprimerCalendrier(ANumeroCalendrier, false, cours, deplaces);
        CreerCalendrierEtPeriodes(AModeleCalendrier, rang, ANumeroCree);
        // The deletion had moved these courses to the replacement calendar, or to 0, and they now
        // come to the new one. The classes are not moved back here: those given a replacement keep
        // it.
        if (!cours.isEmpty())
            DonnerService<IServiceCoursDirect>(b)->ModifierCalendrier(cours, ANumeroCree);
        garde.Valider();
    }
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendrier(b, ANumeroCree, NCOC_ChangerModele);
}

// Unlike ChangerModele, this keeps the calendar row with its number, rank and label, so classes
// and courses that refer to it need no change. Only its periods and links are rebuilt.
void TServiceCalendrier::ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier,
                                               const TDateTime &APremiereDate,
                                               const TDateTime &ADerniereDate,
                                               std::span<const TypeDomaine> ADomainesFrequences) {
    TBaseViVur &b = *BaseViVur();
    if (AModeleCalendrier != Trimestriel && AModeleCalendrier != Semestriel &&
        AModeleCalendrier != Hebdomadaire)
        throw EResultat(CreerResultat<TResultatBaseModificationElementImpossible>());
    const uint32_t cal = b.XiCalendrier->NumeroDuModele(AModeleCalendrier);
    // Number 0 means that no calendar has this model. The check comes before the transaction, so
    // nothing has been touched when it refuses.
    if (cal == 0) throw EResultat(CreerResultat<TResultatBaseArticleInexistant>(b.XiCalendrier));
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    const auto periodes = DonnerService<IServicePeriodeCalendrier>(b);
    const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
    {
        TGardeTransaction garde(OuvrirTransaction(false));
        const TInhibitionNotificationsCalendrier inhibition(b);
        // Detaching comes before the calendar's own periods are listed, because it can change
        // which periods belong to this calendar alone.
        for (const uint32_t p :
             tableLiens.PeriodesDuCalendrier(cal, TypeModePeriodePredefinie::mppSans))
            periodes->DetacherDesAutresCalendriers(p, cal);
        TCardinalDynArray propres;
        for (const uint32_t p : tableLiens.PeriodesPropresAuCalendrier(cal)) propres.append(p);
        if (!propres.isEmpty()) periodes->SupprimerTableau(propres, OOT_AnnulerSiErreur);
        const TCardinalDynArray sesLiens = tableLiens.RelationsDuCalendrier(cal);
        if (!sesLiens.isEmpty()) liens->SupprimerTableau(sesLiens, OOT_AnnulerSiErreur);
        periodes->CreerPourCalendrier(AModeleCalendrier, cal, APremiereDate, ADerniereDate,
                                      ADomainesFrequences);
        // The links deleted above included the whole-year ones that Creer had made, so they have
        // to be made again.
        liens->CreerAnnuellesCalendrier(cal);
        // Done last, when the old links are gone and the new ones exist, since only then is it
        // settled which alternances are still in use.
        DonnerService<IServiceAlternance>(b)->SupprimerpourCalendrierhebdoInutilisees();
        garde.Valider();
    }
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendrier(b, cal, NCOC_Modifier);
}

// A base without a weekly calendar is a normal case and returns without a notice. Otherwise each
// period is updated in place and keeps its number, and only the period listeners are told.
void TServiceCalendrier::MettreAJourHebdomadaireSurChangementFrequences() {
    TBaseViVur &b = *BaseViVur();
    const uint32_t cal = b.XiCalendrier->NumeroDuModele(Hebdomadaire);
    if (cal == 0) return;
    {
        TGardeTransaction garde(OuvrirTransaction(false));
        const TInhibitionNotificationsCalendrier inhibition(b);
        const auto periodes = DonnerService<IServicePeriodeCalendrier>(b);
        for (const uint32_t p :
             b.XiRelationAlternancePeriodeCalendrierCalendrier->PeriodesDuCalendrier(
                 cal, TypeModePeriodePredefinie::mppSans))
            periodes->MettreAJourHebdoSelonFrequence(p);
        garde.Valider();
    }
    NotifierApresModificationPeriodes(b);
}

// The suffix depends on the last character of the label. "Trimestre 1" gives "Trimestre 1A" and
// "Trimestre 1B", while "Vacances" gives "Vacances1" and "Vacances2"; an empty label becomes "1"
// or "2". A letter after a digit avoids a result such as "11", which would read as another number.
// The result is always true.
bool TServiceCalendrier::SuffixerLibellesScission(TypePeriodeCalendrier &APeriode, bool ASeconde) {
    const bool chiffre = !APeriode.Libelle.isEmpty() && APeriode.Libelle.back().isDigit();
    const QString suffixe = chiffre ? (ASeconde ? QStringLiteral("B") : QStringLiteral("A"))
                                    : (ASeconde ? QStringLiteral("2") : QStringLiteral("1"));
    APeriode.Libelle += suffixe;
    while (APeriode.Libelle.startsWith(QLatin1Char('_'))) APeriode.Libelle.remove(0, 1);
    // The abbreviation "E" is kept and extended, giving "E1" for instance. Any other is replaced
    // by the last two characters of the new label, so "Trimestre 1A" gives "1A". This has to
    // follow the suffix and the removal of leading underscores, as it reads the finished label.
    if (APeriode.Abreviation == QLatin1String("E"))
        APeriode.Abreviation += suffixe;
    else
        APeriode.Abreviation = APeriode.Libelle.right(2);
    return true;
}

void TServiceCalendrier::ScinderNouvellePeriode(uint32_t ANumeroCalendrier, const QString &ALibelle,
                                                const TypeDomaine &ADomaine,
                                                uint32_t &ANumeroPeriodeCreee) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t k = ANumeroCalendrier;
    if (ADomaine.EstVide())
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_Calendrier_RS_DomaineVide));
    if (k == 0)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_Calendrier_RS_CalendrierObligatoire));
    b.XiCalendrier->VerifierExistence(k, false);
    TXiPeriodeCalendrier &periodes = *b.XiPeriodeCalendrier;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    const TypeEnsembleCardinal siennes =
        tableLiens.PeriodesDuCalendrier(k, TypeModePeriodePredefinie::mppSans);
    uint32_t source = 0;
    // Looks for a period that holds all the weeks asked for and more. With periods of weeks 1 to
    // 10 and 11 to 20, weeks 11 to 13 select the second, weeks 11 to 20 are refused as already
    // existing, and weeks 9 to 12 fit in neither and are refused below.
    for (const uint32_t p : siennes) {
        const TypeDomaine d = periodes.DomaineDePeriode(p);
        if (!(ADomaine <= d)) continue;
        if (ADomaine == d)
            throw EArgumentInvalide(
                ChargerChaineRessourceTraduite(ServiceVuz_Calendrier_RS_PeriodeExisteDeja));
        source = p;
        break;
    }
    // A calendar without periods passes with source at 0 and is split from the whole year instead.
    if (!siennes.IsEmpty() && source == 0)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_Calendrier_RS_PasUneScission));
    const auto service = DonnerService<IServicePeriodeCalendrier>(b);
    {
        TGardeTransaction garde(OuvrirTransaction(false));
        const TInhibitionNotificationsCalendrier inhibition(b);
        TypeDomaine reste;
        if (siennes.IsEmpty()) {
            reste = b.RequetesDomaines->DomaineAnnee();
            // Gives the calendar a period for the whole year and returns its number in source, so
            // that the steps after this branch work the same in both cases. Its colour is already
            // chosen for the weeks it will keep.
            service->CreerCloneAnneeComplete(
                k, CouleurProposeePourPeriode(b, k, 0, DomainePlein - ADomaine), source);
        } else {
            // Read before source may be replaced by the number of the copy.
            reste = periodes.DomaineDePeriode(source);
            // One copy of its own is enough to keep the other calendars' period whole.
            if (tableLiens.CalendriersDePeriode(source).Count() > 1)
                service->Dupliquer(source, k, false, source);
        }
        // Shrinks the source before the new period is created, so that the two halves do not share
        // weeks: weeks 11 to 20 less 11 to 13 leave 14 to 20.
        service->ForcerModifierDomaine(source, reste - ADomaine);
        TypePeriodeCalendrier nouvelle = periodes.Defaut();
        nouvelle.OrigineCreation = OCPC_Utilisateur;
        nouvelle.DomainePeriode = ADomaine;
        nouvelle.EstCloturee = false;
        nouvelle.Couleur = CouleurProposeePourPeriode(b, k, 0, ADomaine);
        if (ALibelle.isEmpty()) {
            // The source must still have its old label here. Had it been renamed first, "Vacances"
            // would have become "Vacances2", and the new half "Vacances2A" instead of "Vacances1".
            const TypePeriodeCalendrier s = periodes.GetExistant(source);
            nouvelle.Libelle = s.Libelle;
            nouvelle.LibelleRacine = s.LibelleRacine;
            nouvelle.Abreviation = s.Abreviation;
            SuffixerLibellesScission(nouvelle, false);
        } else {
            // A given label is used unchanged for both names, and its last two characters form the
            // abbreviation, so "Toussaint" gives "nt". The source then keeps its own label.
            nouvelle.Libelle = nouvelle.LibelleRacine = ALibelle;
            nouvelle.Abreviation = ALibelle.right(2);
        }
        service->ForcerCreerSurModele(nouvelle, k, ANumeroPeriodeCreee);
        // Needs the number that the creation has just returned, and copies the links of the source
        // within this calendar to the new period.
        DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b)->Copier(
            k, source, ANumeroPeriodeCreee);
        // Only now does the remaining half take the second suffix, the first half having been
        // built from the unchanged label.
        if (ALibelle.isEmpty()) {
            TypePeriodeCalendrier s = periodes.GetExistant(source);
            SuffixerLibellesScission(s, true);
            service->ForcerModifierLibelle(source, s.Libelle);
            service->ModifierAbreviation(source, s.Abreviation);
        }
        garde.Valider();
    }
    // Sent after the block, once the transaction is validated and the hold released. The calendar
    // is reported as modified, since its own row and number stay the same.
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendrier(b, k, NCOC_Modifier);
}
