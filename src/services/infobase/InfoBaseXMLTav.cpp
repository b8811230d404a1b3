#include "services/infobase/InfoBaseXMLTav.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/FabriqueBaseInfoBase.h"

#include "services/calendrier/ServiceCalendrier.h"
#include "services/calendrier/ServiceJourFerie.h"
#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/calendrier/ServiceRecreation.h"
#include "services/contrats/ServiceParametresAnnee.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/parametres/ServiceParametresCalculateur.h"
#include "services/parametres/ServiceParametresGrille.h"
#include "services/salles/ServiceSite.h"

#include "calc/noyau/DomainesPourCalcul.h"

#include "school/occupation/RequetesCacheOccupation.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/types/DateEffet.h"
#include "school/types/IntervalDateTime.h"

#include "data/base/ServicesBase.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/TextesInfoBase.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresSite.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QDate>
#include <QLocale>

#include <cmath>
#include <typeinfo>

TAV_RESSOURCE(InfoBaseXMLTav, RS_UneDate, "une date")
TAV_RESSOURCE(InfoBaseXMLTav, RS_UneDuree, "une durée")
TAV_RESSOURCE(InfoBaseXMLTav, RS_UnGenreActivation, "Aucune, ToutMoment ou SurPauses")
TAV_RESSOURCE(InfoBaseXMLTav, RS_UnModeDuree, "un mode de durée")
TAV_RESSOURCE(InfoBaseXMLTav, RS_ServicesDP, "des services (0..3)")
TAV_RESSOURCE(InfoBaseXMLTav, RS_SitesLus, "des sites lus (1..%d)")
TAV_RESSOURCE(InfoBaseXMLTav, RS_SitesMax,
              "des sites d'un document (1..%d, au plus autant que d'éléments Site)")
TAV_RESSOURCE(InfoBaseXMLTav, RS_JoursCycle, "des jours du cycle (0..%d)")
TAV_RESSOURCE(InfoBaseXMLTav, RS_JoursParCycle, "des jours d'un cycle (0..%d)")
TAV_RESSOURCE(InfoBaseXMLTav, RS_Semaines, "des semaines d'une année (0..62)")
TAV_RESSOURCE(InfoBaseXMLTav, RS_PlacesJour, "des places de la journée (0..%d)")
TAV_RESSOURCE(InfoBaseXMLTav, RS_DemiJournees, "des demi-journées (0..2)")
TAV_RESSOURCE(InfoBaseXMLTav, RS_Origines, "des origines de récréation (0..2)")
TAV_RESSOURCE(InfoBaseXMLTav, RS_ElementAttendu, "l'élément racine « InfoBase » est attendu")

namespace {

QString TexteInfoBase(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

const QString NomsGenreActivation[] = {QStringLiteral("Aucune"), QStringLiteral("ToutMoment"),
                                       QStringLiteral("SurPauses")};
const QString NomsModeles[] = {QStringLiteral("Trimestriel"), QStringLiteral("Semestriel"),
                               QStringLiteral("Hebdomadaire"), QStringLiteral("Personnalise"),
                               QString()};
const QString NomsModesDuree[] = {QStringLiteral("HeuresMinutes"),
                                  QStringLiteral("HeuresCentiemes"), QStringLiteral("Sequences")};

const QDate OrigineDates(1899, 12, 30);

// The short format with its year in four digits: a two-digit year would read back in
// another century.
QString FormatDateCourt() {
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    if (!f.contains(QStringLiteral("yyyy")))
        f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return f;
}

TDateTime LireDate(const TPtr<IElementXml> &AElement, const QString &ANom) {
    const QString t = LireTexteRequis(AElement, ANom);
    TDateTime d;
    if (!TexteVersDateInfoBase(t, d))
        LeverAttributInvalide(
            AElement, ANom, DetailValeurNonConvertie(t, TexteInfoBase(InfoBaseXMLTav_RS_UneDate)));
    return d;
}

TypeGenreActivation LireGenreActivation(const TPtr<IElementXml> &AElement, const QString &ANom) {
    const QString t = LireTexteRequis(AElement, ANom);
    for (int i = 0; i < 3; ++i)
        if (t == NomsGenreActivation[i]) return TypeGenreActivation(i);
    LeverAttributInvalide(
        AElement, ANom,
        DetailValeurNonConvertie(t, TexteInfoBase(InfoBaseXMLTav_RS_UnGenreActivation)));
}

struct TLecteurDurees {
    IOutilDuree &Outil;
    TypeFormatDureeEnChaine Mode;
    TypeDuree Lire(const TPtr<IElementXml> &AElement, const QString &ANom) const {
        const QString t = LireTexteRequis(AElement, ANom);
        TypeDuree d{};
        TPtr<TErreurChaineEnDuree> erreur;
        switch (Mode) {
        case fdcHeuresCentiemes: erreur = Outil.TryChaineEnDureeHeuresCentiemes(t, d); break;
        case fdcSequences: erreur = Outil.TryChaineEnDureeSequences(t, d); break;
        default: erreur = Outil.TryChaineEnDureeHeuresMinutes(t, d); break;
        }
        if (erreur || !std::isfinite(d.Valeur))
            LeverAttributInvalide(
                AElement, ANom,
                DetailValeurNonConvertie(t, TexteInfoBase(InfoBaseXMLTav_RS_UneDuree)));
        return d;
    }
};

QString Limites(const TChaineRessource &ARessource, int64_t AMax) {
    return Format(TexteInfoBase(ARessource), AMax);
}

TPtr<IElementXml> AjouterFils(const TPtr<IElementXml> &AParent, const QString &ANom) {
    TPtr<IElementXml> e = AParent->ownerDocument()->createElement(ANom);
    AParent->appendChild(e);
    return e;
}

} // namespace

QString NomModeDuree(TypeFormatDureeEnChaine AMode) {
    return size_t(AMode) < 3 ? NomsModesDuree[AMode] : QString();
}

QString JoursOuvresVersTexte(const TypeJoursOuvres &AJours) {
    TypeEnsembleCardinal e;
    for (uint32_t i = 0; i < 7; ++i)
        if (AJours[i]) e.Add(i);
    return EnsembleCardinalVersTexte(e);
}

TypeJoursOuvres TexteVersJoursOuvres(const QString &ATexte) {
    TypeJoursOuvres r{};
    for (const uint32_t j : TexteVersEnsembleCardinal(ATexte, 6).GetItems()) r[j] = true;
    return r;
}

QString ModeleCalendrierVersTexte(TypeModeleCalendrier AModele) {
    return size_t(AModele) < 5 ? NomsModeles[AModele] : NomsModeles[Personnalise];
}

TypeModeleCalendrier TexteVersModeleCalendrier(const QString &ATexte) {
    for (int i = 0; i < 5; ++i)
        if (ATexte == NomsModeles[i] && (i < 4 || ATexte.isEmpty())) return TypeModeleCalendrier(i);
    return Personnalise;
}

QString LibelleRecreationDemiJournee(int32_t ADemiJournee) {
    return LibelleRecreationInitiale(ADemiJournee == 1 ? OCR_Matin : OCR_ApresMidi);
}

QString DateVersTexteInfoBase(TDateTime ADate) {
    return QLocale().toString(OrigineDates.addDays(int64_t(std::floor(ADate))), FormatDateCourt());
}

bool TexteVersDateInfoBase(const QString &ATexte, TDateTime &ADate) {
    QDate d = QDate::fromString(ATexte, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QLocale().toDate(ATexte, FormatDateCourt());
    if (!d.isValid()) d = QLocale().toDate(ATexte, QLocale::ShortFormat);
    if (!d.isValid()) return false;
    ADate = TDateTime(OrigineDates.daysTo(d));
    return true;
}

// --- TInfoBaseXMLTav ---

TInfoBaseXMLTav::TInfoBaseXMLTav(const TPtr<IOutilDuree> &AOutilDuree) : FOutilDuree(AOutilDuree) {}

uint32_t TInfoBaseXMLTav::GetNumeroSite(uint32_t ANumero) const {
    return ANumero < uint32_t(FNumerosSite.size()) ? FNumerosSite[ANumero] : 0;
}

void TInfoBaseXMLTav::SetNumeroSite(uint32_t ANumero, uint32_t AValeur) {
    if (uint32_t(FNumerosSite.size()) <= ANumero) FNumerosSite.resize(qsizetype(ANumero) + 1, 0);
    FNumerosSite[ANumero] = AValeur;
}

uint32_t TInfoBaseXMLTav::GetNumeroCalendrier(uint32_t ANumero) const {
    return ANumero < uint32_t(FNumerosCalendrier.size()) ? FNumerosCalendrier[ANumero] : 0;
}

void TInfoBaseXMLTav::SetNumeroCalendrier(uint32_t ANumero, uint32_t AValeur) {
    if (uint32_t(FNumerosCalendrier.size()) <= ANumero)
        FNumerosCalendrier.resize(qsizetype(ANumero) + 1, 0);
    FNumerosCalendrier[ANumero] = AValeur;
}

void TInfoBaseXMLTav::LireXML(const TPtr<IElementXml> &AElement) {
    // Read into a copy: a refusal leaves this object as it was.
    TInfoBaseXMLTav lu(*this);
    lu.Lire(AElement);
    *this = std::move(lu);
}

void TInfoBaseXMLTav::Lire(const TPtr<IElementXml> &AElement) {
    if (!AElement || AElement->nodeName() != u"InfoBase")
        LeverDocumentInvalide(TexteInfoBase(InfoBaseXMLTav_RS_ElementAttendu));
    FDemiJoursLibres.Init();
    FJoursConcernesDemiPension.clear();
    FActivation = false;

    const TPtr<IElementXml> &e = AElement;
    try {
        FJoursOuvres = TexteVersJoursOuvres(LireTexteRequis(e, QStringLiteral("joursouvres")));
    } catch (const ETexteEnsembleHorsLimites &x) {
        LeverAttributInvalide(e, QStringLiteral("joursouvres"), x.Message());
    }
    FPremierJourSemaine = LireCardinalRequis(e, QStringLiteral("premierjoursemaine"));
    FPlacesParSequence = LireCardinalRequis(e, QStringLiteral("placesparsequence"));
    FSequencesParJour = LireCardinalRequis(e, QStringLiteral("sequencesparjour"));

    TypeFormatDureeEnChaine mode = fdcHeuresMinutes;
    if (e->hasAttribute(QStringLiteral("modeduree"))) {
        const QString m = e->getAttribute(QStringLiteral("modeduree"));
        int i = 0;
        while (i < 3 && NomsModesDuree[i] != m) ++i;
        if (i == 3)
            LeverAttributInvalide(
                e, QStringLiteral("modeduree"),
                DetailValeurNonConvertie(m, TexteInfoBase(InfoBaseXMLTav_RS_UnModeDuree)));
        mode = TypeFormatDureeEnChaine(i);
    }
    const TLecteurDurees durees{*FOutilDuree, mode};
    FDureeSequence = durees.Lire(e, QStringLiteral("dureesequence"));
    FJoursParCycle = LireCardinalBorne(e, QStringLiteral("joursparsemaine"), 0, MaxJoursParCycle,
                                       Limites(InfoBaseXMLTav_RS_JoursParCycle, MaxJoursParCycle));
    FNombreSemaines = LireCardinalBorne(e, QStringLiteral("nombresemaines"), 0, 62,
                                        TexteInfoBase(InfoBaseXMLTav_RS_Semaines));
    FPremiereDate = LireDate(e, QStringLiteral("premieredate"));
    FDerniereDate = LireDate(e, QStringLiteral("dernieredate"));

    LectureEcritureInteger(false, QStringLiteral("poidsmax"), e, FLimiteMax, -1, false);
    LectureEcritureInteger(false, QStringLiteral("poidsmatin"), e, FLimiteMatin, -1, false);
    LectureEcritureInteger(false, QStringLiteral("poidsapmidi"), e, FLimiteApMidi, -1, false);
    LectureEcritureInteger(false, QStringLiteral("poidsjournee"), e, FLimiteJournee, -1, false);
    LectureEcritureInteger(false, QStringLiteral("trouquinzaine"), e, FTrouQuinzaine, -1, false);
    LectureEcritureInteger(false, QStringLiteral("demiheurevide"), e, FDemiHeureStupide, -1, false);
    LectureEcritureBoolean(false, QStringLiteral("maxhorairestrictmatiere"), e,
                           FMaxHoraireMatiereStrictChaqueQuinzaine, false, false);
    LectureEcritureBoolean(false, QStringLiteral("maxhorairestrictprof"), e,
                           FMaxHoraireProfStrictChaqueQuinzaine, false, false);
    LectureEcritureBoolean(false, QStringLiteral("maxhorairestrictclasse"), e,
                           FMaxHoraireClasseStrictChaqueQuinzaine, false, false);
    LectureEcritureDomaine(false, QStringLiteral("semainesa"), e, FDomaineQz1, DomainePlein, false);
    LectureEcritureDomaine(false, QStringLiteral("semainesb"), e, FDomaineQz2, DomainePlein, false);
    LectureEcritureDomaine(false, QStringLiteral("semainesh"), e, FDomaineH, DomainePlein, false);

    // Places of the day, and days of the cycle, that the elements below may name.
    const uint64_t placesJour = uint64_t(FPlacesParSequence) * FSequencesParJour;
    const uint32_t maxPlace = uint32_t(std::min<uint64_t>(placesJour, UINT32_MAX));
    const QString limitesPlaces = Limites(InfoBaseXMLTav_RS_PlacesJour, maxPlace);
    const auto lirePlace = [&](const TPtr<IElementXml> &AEl, const QString &ANom, uint32_t AMax) {
        return LireCardinalBorne(AEl, ANom, 0, AMax, Limites(InfoBaseXMLTav_RS_PlacesJour, AMax));
    };
    const auto lireJour = [&](const TPtr<IElementXml> &AEl) {
        if (FJoursParCycle == 0)
            LeverAttributInvalide(AEl, QStringLiteral("jour"),
                                  DetailHorsLimites(AEl->getAttribute(QStringLiteral("jour")),
                                                    Limites(InfoBaseXMLTav_RS_JoursCycle, -1)));
        return int32_t(
            LireCardinalBorne(AEl, QStringLiteral("jour"), 0, FJoursParCycle - 1,
                              Limites(InfoBaseXMLTav_RS_JoursCycle, FJoursParCycle - 1)));
    };

    for (const TPtr<IElementXml> &f : ElementsFils(e)) {
        const QString nom = f->nodeName();
        if (nom == u"Calendrier") {
            TypeInfoCalendrier c;
            c.Libelle = LireTexteRequis(f, QStringLiteral("libelle"));
            c.Rang = LireCardinalRequis(f, QStringLiteral("rang"));
            c.Modele = TexteVersModeleCalendrier(LireTexteRequis(f, QStringLiteral("modele")));
            for (const TPtr<IElementXml> &p : ElementsFils(f)) {
                if (p->nodeName() != u"Periode") continue;
                TypeInfoPeriode ip;
                ip.Libelle = LireTexteRequis(p, QStringLiteral("libelle"));
                const QString domaine = LireTexteRequis(p, QStringLiteral("domaine"));
                ip.Domaine.FromString(domaine);
                LectureEcritureBoolean(false, QStringLiteral("estcloturee"), p, ip.EstCloturee,
                                       false, false);
                c.Periode.append(ip);
            }
            FCalendriers.append(c);
        } else if (nom == u"DemiPension") {
            FDebutDemiPension = lirePlace(f, QStringLiteral("debut"), maxPlace);
            FFinDemiPension = lirePlace(f, QStringLiteral("fin"), maxPlace);
            if (f->hasAttribute(QStringLiteral("joursdemipension"))) {
                FActivation = true;
                FActivationRepartition = LireBooleanRequis(f, QStringLiteral("repartiton"));
                FRepartitionServicesDP =
                    LireBooleanRequis(f, QStringLiteral("repartitonservicesdp"));
                for (const TPtr<IElementXml> &s : ElementsFils(f)) {
                    const uint32_t n =
                        LireCardinalBorne(s, QStringLiteral("numero"), 0, 3,
                                          TexteInfoBase(InfoBaseXMLTav_RS_ServicesDP));
                    TypeServiceDemiPension &sv = FServices[n];
                    sv.FDebutService = lirePlace(s, QStringLiteral("debut"), maxPlace);
                    sv.FFinService = lirePlace(s, QStringLiteral("fin"), maxPlace);
                    LectureEcritureCardinal(false, QStringLiteral("effectif"), s,
                                            sv.FEffectifService, 0, false);
                    sv.FServiceActif = true;
                }
            }
        } else if (nom == u"joursdemipension") {
            FJoursConcernesDemiPension.append(lireJour(f));
        } else if (nom == u"JourFerie") {
            FJoursFeries.append(TypeJourFerie{0, LireDate(f, QStringLiteral("debut")),
                                              LireDate(f, QStringLiteral("fin")), QString()});
        } else if (nom == u"InterClasse") {
            const uint32_t d = LireCardinalBorne(f, QStringLiteral("demijournee"), 0, 2,
                                                 TexteInfoBase(InfoBaseXMLTav_RS_DemiJournees));
            const uint32_t place =
                maxPlace == 0 ? LireCardinalBorne(f, QStringLiteral("place"), 1, 0, limitesPlaces)
                              : lirePlace(f, QStringLiteral("place"), maxPlace - 1);
            FRecreationsActives.resize(qsizetype(d) + 1,
                                       TypeRecreation{0, QString(), 0, false, OCR_Utilisateur});
            FRecreationsActives[d] = TypeRecreation{0, LibelleRecreationDemiJournee(int32_t(d)),
                                                    place, false, TypeOrigineCreationRecre(d)};
        } else if (nom == u"Recreation") {
            TypeRecreation r{0, LireTexteRequis(f, QStringLiteral("libelle")), 0, false,
                             OCR_Utilisateur};
            r.Place = maxPlace == 0
                          ? LireCardinalBorne(f, QStringLiteral("place"), 1, 0, limitesPlaces)
                          : lirePlace(f, QStringLiteral("place"), maxPlace - 1);
            r.OrigineCreation = TypeOrigineCreationRecre(
                LireCardinalBorne(f, QStringLiteral("preexistante"), 0, 2,
                                  TexteInfoBase(InfoBaseXMLTav_RS_Origines)));
            FRecreationsActives.append(r);
        } else if (nom == u"InfoSite") {
            const QList<TPtr<IElementXml>> fils = ElementsFils(f);
            uint32_t sites = 0;
            for (const auto &s : fils) sites += s->nodeName() == u"Site";
            const uint32_t maxSites = std::min(sites, MaxSites);
            const uint32_t n = LireCardinalBorne(
                f, QStringLiteral("nombres"), 1, maxSites,
                Format(TexteInfoBase(InfoBaseXMLTav_RS_SitesMax), int64_t(MaxSites)));
            LectureEcritureCardinal(false, QStringLiteral("maxprof"), f, FMaxChangementsProfs, 0,
                                    false);
            LectureEcritureCardinal(false, QStringLiteral("maxeleve"), f, FMaxChangementsEleves, 0,
                                    false);
            FGenreActivationProfs = LireGenreActivation(f, QStringLiteral("genreactivationprofs"));
            FGenreActivationEleves =
                LireGenreActivation(f, QStringLiteral("genreactivationeleves"));
            FNomSite = QStringList(qsizetype(n));
            FCouleurs = QList<TColor>(qsizetype(n), 0);
            FTrajetSites =
                QList<QList<TypeDuree>>(qsizetype(n), QList<TypeDuree>(qsizetype(n), TypeDuree{}));
            FHasTrajet = QList<QList<bool>>(qsizetype(n), QList<bool>(qsizetype(n), false));
            const QString limites = Format(TexteInfoBase(InfoBaseXMLTav_RS_SitesLus), int64_t(n));
            for (const auto &s : fils) {
                if (s->nodeName() == u"Site") {
                    const uint32_t id = LireCardinalBorne(s, QStringLiteral("id"), 1, n, limites);
                    FNomSite[id - 1] = LireTexteRequis(s, QStringLiteral("nom"));
                    FCouleurs[id - 1] = LireIntegerRequis(s, QStringLiteral("couleur"));
                } else if (s->nodeName() == u"Trajet") {
                    const uint32_t a = LireCardinalBorne(s, QStringLiteral("site1"), 1, n, limites);
                    const uint32_t b = LireCardinalBorne(s, QStringLiteral("site2"), 1, n, limites);
                    FHasTrajet[a - 1][b - 1] = true;
                    FTrajetSites[a - 1][b - 1] = durees.Lire(s, QStringLiteral("duree"));
                }
            }
        } else if (nom == u"MatinLibre") {
            FDemiJoursLibres.FValeur[size_t(TypeDemiJournee::Matin)].Add(lireJour(f));
        } else if (nom == u"ApresMidiLibre") {
            FDemiJoursLibres.FValeur[size_t(TypeDemiJournee::ApresMidi)].Add(lireJour(f));
        }
    }
}

void TInfoBaseXMLTav::EcrireXML(const TPtr<IElementXml> &AElement) {
    const TPtr<IElementXml> &e = AElement;
    // Sequence texts depend on the sequence length the document itself carries: such a
    // tool writes hours and minutes.
    const TypeFormatDureeEnChaine mode =
        FOutilDuree->GetFormat() == fdcSequences ? fdcHeuresMinutes : FOutilDuree->GetFormat();
    const auto duree = [&](TypeDuree D) {
        return mode == fdcHeuresCentiemes ? FOutilDuree->DureeEnChaineHeuresCentiemes(D)
                                          : FOutilDuree->DureeEnChaineHeuresMinutes(D);
    };
    e->setAttribute(QStringLiteral("joursouvres"), JoursOuvresVersTexte(FJoursOuvres));
    e->setAttribute(QStringLiteral("premierjoursemaine"), QString::number(FPremierJourSemaine));
    e->setAttribute(QStringLiteral("placesparsequence"), QString::number(FPlacesParSequence));
    e->setAttribute(QStringLiteral("sequencesparjour"), QString::number(FSequencesParJour));
    e->setAttribute(QStringLiteral("dureesequence"), duree(FDureeSequence));
    e->setAttribute(QStringLiteral("joursparsemaine"), QString::number(FJoursParCycle));
    e->setAttribute(QStringLiteral("nombresemaines"), QString::number(FNombreSemaines));
    e->setAttribute(QStringLiteral("premieredate"), DateVersTexteInfoBase(FPremiereDate));
    e->setAttribute(QStringLiteral("dernieredate"), DateVersTexteInfoBase(FDerniereDate));
    LectureEcritureInteger(true, QStringLiteral("poidsmax"), e, FLimiteMax, -1, false);
    LectureEcritureInteger(true, QStringLiteral("poidsmatin"), e, FLimiteMatin, -1, false);
    LectureEcritureInteger(true, QStringLiteral("poidsapmidi"), e, FLimiteApMidi, -1, false);
    LectureEcritureInteger(true, QStringLiteral("poidsjournee"), e, FLimiteJournee, -1, false);
    LectureEcritureInteger(true, QStringLiteral("trouquinzaine"), e, FTrouQuinzaine, -1, false);
    LectureEcritureInteger(true, QStringLiteral("demiheurevide"), e, FDemiHeureStupide, -1, false);
    LectureEcritureBoolean(true, QStringLiteral("maxhorairestrictmatiere"), e,
                           FMaxHoraireMatiereStrictChaqueQuinzaine, false, false);
    LectureEcritureBoolean(true, QStringLiteral("maxhorairestrictprof"), e,
                           FMaxHoraireProfStrictChaqueQuinzaine, false, false);
    LectureEcritureBoolean(true, QStringLiteral("maxhorairestrictclasse"), e,
                           FMaxHoraireClasseStrictChaqueQuinzaine, false, false);
    LectureEcritureDomaine(true, QStringLiteral("semainesa"), e, FDomaineQz1, DomainePlein, false);
    LectureEcritureDomaine(true, QStringLiteral("semainesb"), e, FDomaineQz2, DomainePlein, false);
    LectureEcritureDomaine(true, QStringLiteral("semainesh"), e, FDomaineH, DomainePlein, false);
    e->setAttribute(QStringLiteral("modeduree"), NomModeDuree(mode));

    for (const TypeJourFerie &j : FJoursFeries) {
        TPtr<IElementXml> f = AjouterFils(e, QStringLiteral("JourFerie"));
        f->setAttribute(QStringLiteral("debut"), DateVersTexteInfoBase(j.DateDebut));
        f->setAttribute(QStringLiteral("fin"), DateVersTexteInfoBase(j.DateFin));
    }
    {
        TPtr<IElementXml> f = AjouterFils(e, QStringLiteral("DemiPension"));
        f->setAttribute(QStringLiteral("debut"), QString::number(FDebutDemiPension));
        f->setAttribute(QStringLiteral("fin"), QString::number(FFinDemiPension));
        if (FActivation) {
            // Marks active half-board, so that the document reads back as written.
            f->setAttribute(
                QStringLiteral("joursdemipension"),
                EnsembleIntegerVersTexte(TypeEnsembleInteger(std::span<const int32_t>(
                    FJoursConcernesDemiPension.data(), FJoursConcernesDemiPension.size()))));
            LectureEcritureBoolean(true, QStringLiteral("repartiton"), f, FActivationRepartition,
                                   false, true);
            LectureEcritureBoolean(true, QStringLiteral("repartitonservicesdp"), f,
                                   FRepartitionServicesDP, false, true);
            for (uint32_t s = 0; s < 4; ++s) {
                const TypeServiceDemiPension &sv = FServices[s];
                if (!sv.FServiceActif) continue;
                TPtr<IElementXml> el = AjouterFils(f, QStringLiteral("Service"));
                el->setAttribute(QStringLiteral("numero"), QString::number(s));
                el->setAttribute(QStringLiteral("debut"), QString::number(sv.FDebutService));
                el->setAttribute(QStringLiteral("fin"), QString::number(sv.FFinService));
                if (sv.FEffectifService > 0)
                    el->setAttribute(QStringLiteral("effectif"),
                                     QString::number(sv.FEffectifService));
            }
        }
    }
    if (FActivation)
        for (const int32_t j : FJoursConcernesDemiPension)
            AjouterFils(e, QStringLiteral("joursdemipension"))
                ->setAttribute(QStringLiteral("jour"), QString::number(j));
    for (const TypeRecreation &r : FRecreationsActives) {
        TPtr<IElementXml> f = AjouterFils(e, QStringLiteral("Recreation"));
        f->setAttribute(QStringLiteral("libelle"), r.Libelle);
        f->setAttribute(QStringLiteral("place"), QString::number(r.Place));
        f->setAttribute(QStringLiteral("preexistante"), QString::number(int(r.OrigineCreation)));
    }
    for (const TypeInfoCalendrier &c : FCalendriers) {
        TPtr<IElementXml> f = AjouterFils(e, QStringLiteral("Calendrier"));
        f->setAttribute(QStringLiteral("libelle"), c.Libelle);
        f->setAttribute(QStringLiteral("modele"), ModeleCalendrierVersTexte(c.Modele));
        f->setAttribute(QStringLiteral("rang"), QString::number(c.Rang));
        for (const TypeInfoPeriode &p : c.Periode) {
            TPtr<IElementXml> el = AjouterFils(f, QStringLiteral("Periode"));
            el->setAttribute(QStringLiteral("libelle"), p.Libelle);
            if (p.EstCloturee)
                el->setAttribute(QStringLiteral("estcloturee"), QStringLiteral("true"));
            el->setAttribute(QStringLiteral("domaine"), p.Domaine.ToString());
        }
    }
    if (!FNomSite.isEmpty()) {
        TPtr<IElementXml> f = AjouterFils(e, QStringLiteral("InfoSite"));
        const auto n = qsizetype(FNomSite.size());
        f->setAttribute(QStringLiteral("nombres"), QString::number(n));
        if (FMaxChangementsProfs > 0)
            f->setAttribute(QStringLiteral("maxprof"), QString::number(FMaxChangementsProfs));
        if (FMaxChangementsEleves > 0)
            f->setAttribute(QStringLiteral("maxeleve"), QString::number(FMaxChangementsEleves));
        f->setAttribute(QStringLiteral("genreactivationprofs"),
                        NomsGenreActivation[std::min<int>(FGenreActivationProfs, 2)]);
        f->setAttribute(QStringLiteral("genreactivationeleves"),
                        NomsGenreActivation[std::min<int>(FGenreActivationEleves, 2)]);
        for (qsizetype i = 0; i < n; ++i) {
            TPtr<IElementXml> s = AjouterFils(f, QStringLiteral("Site"));
            s->setAttribute(QStringLiteral("nom"), FNomSite[i]);
            s->setAttribute(QStringLiteral("couleur"), QString::number(FCouleurs.value(i)));
            s->setAttribute(QStringLiteral("id"), QString::number(i + 1));
        }
        for (qsizetype i = 0; i < n && i < FHasTrajet.size(); ++i)
            for (qsizetype j = 0; j < n && j < FHasTrajet[i].size(); ++j) {
                if (!FHasTrajet[i][j]) continue;
                TPtr<IElementXml> t = AjouterFils(f, QStringLiteral("Trajet"));
                t->setAttribute(QStringLiteral("site1"), QString::number(i + 1));
                t->setAttribute(QStringLiteral("site2"), QString::number(j + 1));
                t->setAttribute(QStringLiteral("duree"), duree(FTrajetSites[i][j]));
            }
    }
    for (const int32_t j : FDemiJoursLibres.FValeur[size_t(TypeDemiJournee::Matin)].GetItems())
        AjouterFils(e, QStringLiteral("MatinLibre"))
            ->setAttribute(QStringLiteral("jour"), QString::number(j));
    for (const int32_t j : FDemiJoursLibres.FValeur[size_t(TypeDemiJournee::ApresMidi)].GetItems())
        AjouterFils(e, QStringLiteral("ApresMidiLibre"))
            ->setAttribute(QStringLiteral("jour"), QString::number(j));
}

bool TInfoBaseXMLTav::ComparerParametres(TInfoBaseXML &AInfos) {
    if (typeid(*this) != typeid(AInfos)) return false;
    const auto &o = static_cast<const TInfoBaseXMLTav &>(AInfos);
    if (FJoursOuvres != o.FJoursOuvres) return false;
    if (FPremierJourSemaine != o.FPremierJourSemaine ||
        FPlacesParSequence != o.FPlacesParSequence || FSequencesParJour != o.FSequencesParJour ||
        FDureeSequence.Valeur != o.FDureeSequence.Valeur)
        return false;
    if (!(FDemiJoursLibres == o.FDemiJoursLibres)) return false;
    if (FJoursParCycle != o.FJoursParCycle || FNombreSemaines != o.FNombreSemaines) return false;
    if (FPremiereDate != o.FPremiereDate || FDerniereDate != o.FDerniereDate) return false;
    for (const TypeJourFerie &j : o.FJoursFeries) {
        bool trouve = false;
        for (const TypeJourFerie &k : FJoursFeries)
            trouve = trouve || (k.DateDebut == j.DateDebut && k.DateFin == j.DateFin);
        if (!trouve) return false;
    }
    if (FActivation != o.FActivation || FDebutDemiPension != o.FDebutDemiPension ||
        FFinDemiPension != o.FFinDemiPension)
        return false;
    if (FActivation)
        for (size_t s = 0; s < 4; ++s) {
            const TypeServiceDemiPension &a = FServices[s], &b = o.FServices[s];
            if (a.FServiceActif != b.FServiceActif) return false;
            if (!a.FServiceActif) break;
            if (a.FDebutService != b.FDebutService || a.FFinService != b.FFinService ||
                a.FEffectifService != b.FEffectifService)
                return false;
        }
    if (FNomSite.size() != o.FNomSite.size()) return false;
    if (!FNomSite.isEmpty()) {
        const qsizetype n = FNomSite.size();
        QList<qsizetype> m(n, -1);
        for (qsizetype i = 0; i < n; ++i) {
            m[i] = o.FNomSite.lastIndexOf(FNomSite[i]);
            if (m[i] < 0) return false;
        }
        const auto a = [](const QList<QList<bool>> &T, qsizetype I, qsizetype J) {
            return I < T.size() && J < T[I].size() && T[I][J];
        };
        const auto d = [](const QList<QList<TypeDuree>> &T, qsizetype I, qsizetype J) {
            return I < T.size() && J < T[I].size() ? T[I][J].Valeur : 0.0;
        };
        for (qsizetype i = 0; i < n; ++i)
            for (qsizetype j = 0; j < n; ++j) {
                const bool ici = a(FHasTrajet, i, j);
                if (ici != a(o.FHasTrajet, m[i], m[j])) return false;
                if (!ici) break;
                if (d(FTrajetSites, i, j) != d(o.FTrajetSites, m[i], m[j])) return false;
            }
    }
    if (FCalendriers.size() != o.FCalendriers.size()) return false;
    for (qsizetype i = 0; i < FCalendriers.size(); ++i) {
        const TypeInfoCalendrier &a = FCalendriers[i], &b = o.FCalendriers[i];
        if (a.Modele != b.Modele || a.Libelle != b.Libelle || a.Rang != b.Rang ||
            a.Periode.size() != b.Periode.size())
            return false;
        for (qsizetype k = 0; k < a.Periode.size(); ++k)
            if (!(a.Periode[k] == b.Periode[k])) return false;
    }
    return true;
}

void TInfoBaseXMLTav::LireBase(TBaseXi &ABase) {
    auto *vivur = dynamic_cast<TBaseViVur *>(&ABase);
    if (!vivur) throw EInvalidCast(QStringLiteral("TBaseViVur"));
    TBaseViVur &b = *vivur;
    TParametresGrille &g = *b.ParametresGrille;
    TParametresAnnee &an = *b.ParametresAnnee;
    TParametresCalculateur &calc = *b.ParametresCalculateur;

    FPlacesParSequence = g.GetPlacesParSequence();
    FSequencesParJour = g.GetSequencesParJour();
    FDureeSequence = TypeDuree{g.GetDureeSequence()};
    FJoursParCycle = g.GetJoursOuvresParCycle();
    FPremierJourSemaine = g.GetPremierJourSemaine();
    FNombreSemaines = an.GetNombreSemaines();
    g.GetTableauJoursOuvres(FJoursOuvres);
    FPremiereDate = an.GetPremiereDate();
    FDerniereDate = an.GetDerniereDate();
    for (const uint32_t n : b.XiJourFerie->TousLesNumeros())
        FJoursFeries.append(b.XiJourFerie->GetExistant(n));

    FTrouQuinzaine = calc.GetOptionsCalcul(TypeGenreOption::TrouQuinzaine);
    FDemiHeureStupide = calc.GetOptionsCalcul(TypeGenreOption::DemiHeureStupide);
    FLimiteMax = int32_t(std::min<uint64_t>(uint64_t(FSequencesParJour) * 10, INT32_MAX));
    FLimiteMatin = calc.GetInfosPoidsLimiteMatin();
    FLimiteApMidi = calc.GetInfosPoidsLimiteApMidi();
    FLimiteJournee = calc.GetInfosPoidsLimiteJournee();
    FDomaineH = an.GetDomaineFrequence(TypeFrequencePlace::H);
    FDomaineQz1 = an.GetDomaineFrequence(TypeFrequencePlace::QZ1);
    FDomaineQz2 = an.GetDomaineFrequence(TypeFrequencePlace::QZ2);
    const TypeOptionsCalculQuinzaines opts = calc.GetOptionsCalculQuinzaines();
    FMaxHoraireMatiereStrictChaqueQuinzaine =
        opts.Contient(oqMaxHoraireMatiereStrictChaqueQuinzaine);
    FMaxHoraireProfStrictChaqueQuinzaine = opts.Contient(oqMaxHoraireProfStrictChaqueQuinzaine);
    FMaxHoraireClasseStrictChaqueQuinzaine = opts.Contient(oqMaxHoraireClasseStrictChaqueQuinzaine);

    FDemiJoursLibres.Init();
    for (const uint32_t n : b.XiJourDeCycle->TousLesNumeros()) {
        const TypeJourDeCycle &j = b.XiJourDeCycle->GetExistant(n);
        if (j.DemiJourneesLibres.Contient(TypeDemiJournee::Matin))
            FDemiJoursLibres.FValeur[size_t(TypeDemiJournee::Matin)].Add(j.Indice);
        if (j.DemiJourneesLibres.Contient(TypeDemiJournee::ApresMidi))
            FDemiJoursLibres.FValeur[size_t(TypeDemiJournee::ApresMidi)].Add(j.Indice);
    }

    FActivation = g.GetActivationDemiPension();
    FDebutDemiPension = g.GetDebutDemiPension();
    FFinDemiPension = g.GetFinDemiPension();
    if (FActivation) {
        FActivationRepartition = g.GetActivationRepartitionDemiPension();
        FRepartitionServicesDP = calc.GetRepartitionServicesDP();
        for (TServicesDP s = 0; s < 4; ++s)
            FServices[size_t(s)] = TypeServiceDemiPension{
                g.GetDebutServiceDemiPension(s), g.GetFinServiceDemiPension(s),
                g.GetEffectifServiceDemiPension(s), g.GetServiceDemiPensionActif(s)};
        FJoursConcernesDemiPension = b.XiJourDeCycle->IndicesDemiPension().GetItems();
    }

    if (b.XiRecreation->NombreArticles() > 0) {
        FRecreationsActives.clear();
        for (const uint32_t n : b.XiRecreation->TousLesNumeros()) {
            const TypeRecreation &r = b.XiRecreation->GetExistant(n);
            if (r.Active) FRecreationsActives.append(r);
        }
    }

    if (b.XiCalendrier->NombreArticles() > 0) {
        FCalendriers.clear();
        for (int32_t i = 1; i <= b.XiCalendrier->NombreArticles(); ++i) {
            const uint32_t n = b.XiCalendrier->NumeroParRang(i);
            const TypeCalendrier &c = b.XiCalendrier->GetExistant(n);
            TypeInfoCalendrier ic{c.ModeleCalendrier, c.Libelle, c.Rang, {}};
            // The predefined period is the calendar service's own, made with every calendar:
            // carried, it would come back twice in a base built from the document.
            for (const uint32_t p :
                 b.XiRelationAlternancePeriodeCalendrierCalendrier
                     ->PeriodesDuCalendrier(n, TypeModePeriodePredefinie::mppSans)
                     .GetItems()) {
                const TypePeriodeCalendrier &pc = b.XiPeriodeCalendrier->GetExistant(p);
                ic.Periode.append(TypeInfoPeriode{pc.Libelle, pc.DomainePeriode, pc.EstCloturee});
            }
            FCalendriers.append(ic);
        }
    }

    if (b.XiSite->NombreArticles() > 1) {
        TParametresSite &ps = *b.ParametresSite;
        FMaxChangementsProfs = uint32_t(std::max(0, ps.GetMaxChangements(grsProfesseur)));
        FMaxChangementsEleves = uint32_t(std::max(0, ps.GetMaxChangements(grsEleve)));
        FGenreActivationProfs = ps.GetGenreActivation(grsProfesseur);
        FGenreActivationEleves = ps.GetGenreActivation(grsEleve);
        const TCardinalDynArray sites = b.XiSite->TousLesNumeros();
        const auto c = qsizetype(sites.size());
        FNomSite = QStringList(c);
        FCouleurs = QList<TColor>(c, 0);
        FTrajetSites = QList<QList<TypeDuree>>(c, QList<TypeDuree>(c, TypeDuree{}));
        FHasTrajet = QList<QList<bool>>(c, QList<bool>(c, false));
        for (qsizetype i = 0; i < c; ++i) {
            const TypeSite &s = b.XiSite->GetExistant(sites[i]);
            FNomSite[i] = s.Nom;
            FCouleurs[i] = s.Couleur;
            for (qsizetype j = 0; j < c; ++j) {
                if (i == j) continue;
                TypeDuree d{};
                FHasTrajet[i][j] = b.XiTrajetSite->DureeTrajet(sites[i], sites[j], d);
                FTrajetSites[i][j] = FHasTrajet[i][j] ? d : TypeDuree{};
            }
        }
    }
}

namespace {

// Blanks and control characters at either end, as a label is trimmed before it is kept.
QString SansBlancs(const QString &ATexte) {
    qsizetype d = 0, f = ATexte.size();
    while (d < f && ATexte[d].unicode() <= u' ') ++d;
    while (f > d && ATexte[f - 1].unicode() <= u' ') --f;
    return ATexte.mid(d, f - d);
}

} // namespace

bool TInfoBaseXMLTav::CreerBase(TBaseXi &ABaseXi, const QString &) {
    auto *vivur = dynamic_cast<TBaseViVur *>(&ABaseXi);
    if (!vivur) throw EInvalidCast(QStringLiteral("TBaseViVur"));
    TBaseViVur &b = *vivur;
    const TPtr<IServiceParametresAnnee> annee = DonnerService<IServiceParametresAnnee>(b);
    const TPtr<IServiceParametresCalculateur> calcul =
        DonnerService<IServiceParametresCalculateur>(b);
    const TPtr<IServiceParametresGrille> grille = DonnerService<IServiceParametresGrille>(b);
    const TPtr<IServiceJourDeCycle> jours = DonnerService<IServiceJourDeCycle>(b);

    annee->ModifierPremiereEtDerniereDate(FPremiereDate, FDerniereDate);
    annee->ModifierNombreSemaines(FNombreSemaines);

    calcul->ModifierOptionCalcul(TypeGenreOption::TrouQuinzaine, FTrouQuinzaine);
    calcul->ModifierOptionCalcul(TypeGenreOption::DemiHeureStupide, FDemiHeureStupide);
    calcul->ModifierInfosPoidsLimiteMatin(FLimiteMatin);
    calcul->ModifierInfosPoidsLimiteJournee(FLimiteJournee);
    calcul->ModifierInfosPoidsLimiteApMidi(FLimiteApMidi);
    TypeOptionsCalculQuinzaines opts = b.ParametresCalculateur->GetOptionsCalculQuinzaines();
    const auto mettre = [&](TypeOptionCalculQuinzaines AOption, bool AValeur) {
        if (AValeur)
            opts.Inclure(AOption);
        else
            opts.Exclure(AOption);
    };
    mettre(oqMaxHoraireMatiereStrictChaqueQuinzaine, FMaxHoraireMatiereStrictChaqueQuinzaine);
    mettre(oqMaxHoraireProfStrictChaqueQuinzaine, FMaxHoraireProfStrictChaqueQuinzaine);
    mettre(oqMaxHoraireClasseStrictChaqueQuinzaine, FMaxHoraireClasseStrictChaqueQuinzaine);
    calcul->ModifierOptionsCalculQuinzaines(opts);

    QList<TypeIntervalDateTime> feries;
    for (const TypeJourFerie &j : FJoursFeries)
        feries.append(TypeIntervalDateTime(j.DateDebut, j.DateFin));
    bool partielle = false, modifies = false;
    DonnerService<IServiceJourFerie>(b)->ModifierLesDatesFerieesSansRepercutionBase(
        {}, std::span<const TypeIntervalDateTime>(feries.data(), size_t(feries.size())), true,
        partielle, modifies);
    b.RequetesDatesCycles->Invalider();

    if (FDomaineH != DomainePlein)
        annee->ModifierDomainesFrequences(TypeDateEffet::MakeAnnuelAction, TypeFrequencePlace::H,
                                          FDomaineH, false);
    grille->ModifierDemiPensionDebutFin(FDebutDemiPension, FFinDemiPension);
    if (FActivation) {
        for (const int32_t d : FJoursConcernesDemiPension)
            jours->ModifierJourConcerneDemiPension(d, true);
        for (uint32_t s = 0; s < 4; ++s) {
            const TypeServiceDemiPension &sv = FServices[s];
            if (!sv.FServiceActif) continue;
            grille->ModifierDemiPensionServiceActif(s, true);
            grille->ModifierDemiPensionServiceDebutFin(s, sv.FDebutService, sv.FFinService);
            grille->ModifierDemiPensionServiceEffectif(s, sv.FEffectifService);
        }
        grille->ModifierDemiPensionActivations(true, FActivationRepartition);
        calcul->ModifierRepartitionServicesDP(FRepartitionServicesDP);
        b.RequetesCacheOccupation->Recalculer(DomainePlein);
    }

    const TPtr<IServiceRecreation> recreations = DonnerService<IServiceRecreation>(b);
    for (const TypeRecreation &r : FRecreationsActives) {
        if (SansBlancs(r.Libelle).isEmpty()) continue;
        const uint32_t n = r.OrigineCreation == OCR_Utilisateur
                               ? 0
                               : b.XiRecreation->NumeroDOrigine(r.OrigineCreation);
        if (n == 0) {
            uint32_t cree = 0;
            recreations->Creer(r.Libelle, r.Place, true, r.OrigineCreation, cree);
        } else {
            recreations->ModifierLibelle(n, r.Libelle);
            recreations->ModifierActive(n, true);
            recreations->ModifierPlace(n, r.Place);
        }
    }

    const TPtr<IServiceCalendrier> calendriers = DonnerService<IServiceCalendrier>(b);
    const TPtr<IServicePeriodeCalendrier> periodes = DonnerService<IServicePeriodeCalendrier>(b);
    for (qsizetype i = 0; i < FCalendriers.size(); ++i) {
        const TypeInfoCalendrier &c = FCalendriers[i];
        uint32_t n = 0;
        calendriers->Creer(c.Libelle, c.Modele, c.Rang, n);
        SetNumeroCalendrier(uint32_t(i + 1), n);
        for (const TypeInfoPeriode &p : c.Periode) {
            uint32_t cree = 0;
            periodes->Creer(OCPC_Utilisateur, p.Libelle, p.Domaine, n, cree);
        }
    }

    if (!FNomSite.isEmpty()) {
        // Document site 1 is the main site the base was made with, under its own name.
        SetNumeroSite(1, b.XiSite->NumeroSitePrincipal());
        const TPtr<IServiceSite> sites = DonnerService<IServiceSite>(b);
        for (qsizetype i = 1; i < FNomSite.size(); ++i) {
            uint32_t n = 0;
            sites->Creer(FNomSite[i], FCouleurs.value(i), n);
            SetNumeroSite(uint32_t(i + 1), n);
        }
        const TPtr<IServiceTrajetSite> trajets = DonnerService<IServiceTrajetSite>(b);
        for (qsizetype i = 0; i < FHasTrajet.size(); ++i)
            for (qsizetype j = 0; j < FHasTrajet[i].size(); ++j)
                if (FHasTrajet[i][j]) {
                    uint32_t n = 0;
                    trajets->Creer(GetNumeroSite(uint32_t(i + 1)), GetNumeroSite(uint32_t(j + 1)),
                                   FTrajetSites[i][j], n);
                }
        sites->ModifierGenreActivation(grsProfesseur, FGenreActivationProfs);
        sites->ModifierGenreActivation(grsEleve, FGenreActivationEleves);
        sites->ModifierMaxChangements(grsProfesseur,
                                      int32_t(std::min<uint32_t>(FMaxChangementsProfs, INT32_MAX)));
        sites->ModifierMaxChangements(
            grsEleve, int32_t(std::min<uint32_t>(FMaxChangementsEleves, INT32_MAX)));
    }

    for (const TypeDemiJournee h : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
        for (int32_t d = 0; d < int32_t(FJoursParCycle); ++d) {
            const bool libre = FDemiJoursLibres.FValeur[size_t(h)].Contains(d);
            if (libre != b.XiJourDeCycle->EstDemiJourneeLibre(h, d))
                jours->ModifierDemiJourneeLibre(h, d, libre);
        }

    if (FDomaineQz1 != DomainePlein && FDomaineQz2 != DomainePlein) {
        annee->ModifierDomainesFrequences(TypeDateEffet::MakeAnnuelAction, TypeFrequencePlace::QZ1,
                                          FDomaineQz1, false);
        annee->ModifierDomainesFrequences(TypeDateEffet::MakeAnnuelAction, TypeFrequencePlace::QZ2,
                                          FDomaineQz2, false);
    }
    DomainesPourCalcul(b).MettreAJourDomaineCalculateur();
    b.RequetesCacheOccupation->Recalculer(DomainePlein);
    return true;
}

TBaseViVur *TInfoBaseXMLTav::CreerBaseDepuisFabrique(IFabriqueBaseInfoBase &AFabrique,
                                                     const QString &ANomFich) {
    TypeParametresGrilleNouvelleBase g;
    g.JoursOuvres = FJoursOuvres;
    g.PremierJourSemaine = FPremierJourSemaine;
    g.PlacesParSequence = FPlacesParSequence;
    g.SequencesParJour = FSequencesParJour;
    g.DureeSequence = FDureeSequence.Valeur;
    TBaseViVur *base = AFabrique.CreerBase(g, ANomFich);
    if (!base) return nullptr;
    try {
        CreerBase(*base, ANomFich);
    } catch (...) {
        AFabrique.Abandonner(base);
        throw;
    }
    return base;
}
