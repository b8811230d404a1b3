/*
 * Converts sanctions between their stored records and the article, for the current form and two
 * older ones. LireCommun reads the fields the three forms share. The older rows also carry a start
 * and an end date that the article does not receive: they are handed to a converter by ident while
 * rows are read, and turned into sanction schedules once reading is over. TInstanciateurSanction
 * chooses the form and registers that converter, which has to be there before the rows are read
 * for their dates to be kept.
 */
#include "stored/viescolaire/NetSanction.h"

#include "stored/contrats/ServiceSanction.h"
#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/StructureAccueil.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

// Label passed to the author translations when reading and when writing.
TAV_RESSOURCE(NetSanction, RS_GenreIndividu, "IndividuAuteur")
TAV_RESSOURCE(NetSanction, RS_ServiceAbsent_S, "Service %s absent")

namespace {

// Who asked: a staff member or a teacher; the administration is nobody, without error.
constexpr TEnsembleGenresVuz KGenresDemandeur{(uint64_t(1) << GIA_Personnel) |
                                              (uint64_t(1) << GIA_Professeur)};

// Leaves MessageEnvoye and PlaceDebutMesureConservatoire unset; each caller must fill them, since
// not every form takes them from its row.
template <class TNet>
void LireCommun(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                TypeSanction &AArticle) {
    // The base may be null; each lookup below then passes a null table.
    const TBaseViVur *b = ANet.BaseViVur();
    AArticle.Ident = AStocke.Ident;
    AArticle.DateDemande = AStocke.DateDemande;
    AArticle.DateEffective = AStocke.DateEffective;
    // The genre is copied unchanged, even if the person behind it is not found, so a missing
    // requester does not turn into the administration.
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    // KGenresDemandeur limits the lookup to staff and teachers. The administration skips it and
    // gets 0, so it raises no error.
    AArticle.NumeroIndividu =
        AStocke.GenreIndividu == GIA_Administratif
            ? 0
            : LireReferenceGenreVuz<TypeGenreIndividuAuteur>(
                  ANet, KGenresDemandeur, AStocke.GenreIndividu, AStocke.IdentIndividu,
                  ChargerChaineRessourceTraduite(NetSanction_RS_GenreIndividu), AErreurs);
    // The nature of the sanction and the pupil are the two required references; the staff member,
    // letter, SMS template and host structure may be absent.
    AArticle.NumeroNatureSanction = TraduireIdentEnNumero(
        b ? b->XiNatureSanction : nullptr, AStocke.IdentNatureSanction, true, &ANet, AErreurs);
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve : nullptr, AStocke.IdentEleve, true, &ANet, AErreurs);
    AArticle.NumeroPersonnel = TraduireIdentEnNumero(
        b ? b->XiPersonnel : nullptr, AStocke.IdentPersonnel, false, &ANet, AErreurs);
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.NombreDeJours = AStocke.NombreDeJours;
    AArticle.DemiJourneeDebut = AStocke.DemiJourneeDebut;
    AArticle.NumeroLettreType = TraduireIdentEnNumero(
        b ? b->XiLettreType : nullptr, AStocke.IdentLettreType, false, &ANet, AErreurs);
    AArticle.NumeroSMSType = TraduireIdentEnNumero(b ? b->XiSMSType : nullptr, AStocke.IdentSMSType,
                                                   false, &ANet, AErreurs);
    AArticle.LettreEnvoyee = AStocke.LettreEnvoyee;
    AArticle.SMSEnvoye = AStocke.SMSEnvoye;
    AArticle.Sursis = AStocke.Sursis;
    AArticle.DureeSursis = AStocke.DureeSursis;
    AArticle.DateDeFinDeSursis = AStocke.DateDeFinDeSursis;
    AArticle.Circonstances = AStocke.Circonstances;
    AArticle.NumeroStructureAccueil = TraduireIdentEnNumero(
        b ? b->XiStructureAccueil : nullptr, AStocke.IdentStructureAccueil, false, &ANet, AErreurs);
    AArticle.PublicationWeb = AStocke.PublicationWeb;
}

// The older row's dates, once its article is made.
template <class TNet> void TransmettreDates(const TNetViVur &ANet, const void *AStocke) {
    // A base without converters, or without this one, simply drops the dates. The second case is
    // normal: Instancier registers it only for certain products and versions.
    if (!ANet.Convertisseurs()) return;
    auto *convertisseur = dynamic_cast<TConvertisseurProgrammationSanctionAvant2017 *>(
        ANet.Convertisseurs()
            ->Get(QString::fromUtf16(KNomConvertisseurProgrammationSanctionAvant2017))
            .get());
    if (!convertisseur) return;
    // The row arrives untyped, so TNet has to be the record type of the calling class; a wrong one
    // would read the dates from other fields.
    const TNet &s = *static_cast<const TNet *>(AStocke);
    // The stored ident is used as key because the table number is looked up only once reading is
    // over.
    convertisseur->Enregistrer(s.Ident, s.DateDebut, s.DateFin);
}

} // namespace

void TNetSanction::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSanction &ANet,
                                      TypeSanction &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.MessageEnvoye = ANet.MessageEnvoye;
    AArticle.PlaceDebutMesureConservatoire = ANet.PlaceDebutMesureConservatoire;
}

// Counterpart of LireCommun plus the two fields of the current form, with the same required flags.
// The older forms have no such conversion here.
void TNetSanction::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSanction &AArticle,
                                    TypeNetSanction &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.DateDemande = AArticle.DateDemande;
    ANet.DateEffective = AArticle.DateEffective;
    ANet.GenreIndividu = AArticle.GenreIndividu;
    ANet.IdentIndividu =
        AArticle.GenreIndividu == GIA_Administratif
            ? 0
            : EcrireReferenceGenreVuz<TypeGenreIndividuAuteur>(
                  *this, KGenresDemandeur, AArticle.GenreIndividu, AArticle.NumeroIndividu,
                  ChargerChaineRessourceTraduite(NetSanction_RS_GenreIndividu), AErreurs);
    ANet.IdentNatureSanction = TraduireNumeroEnIdent(
        b ? b->XiNatureSanction : nullptr, AArticle.NumeroNatureSanction, true, this, AErreurs);
    ANet.IdentEleve =
        TraduireNumeroEnIdent(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true, this, AErreurs);
    ANet.IdentPersonnel = TraduireNumeroEnIdent(b ? b->XiPersonnel : nullptr,
                                                AArticle.NumeroPersonnel, false, this, AErreurs);
    ANet.Commentaire = AArticle.Commentaire;
    ANet.NombreDeJours = AArticle.NombreDeJours;
    ANet.DemiJourneeDebut = AArticle.DemiJourneeDebut;
    ANet.IdentLettreType = TraduireNumeroEnIdent(b ? b->XiLettreType : nullptr,
                                                 AArticle.NumeroLettreType, false, this, AErreurs);
    ANet.IdentSMSType = TraduireNumeroEnIdent(b ? b->XiSMSType : nullptr, AArticle.NumeroSMSType,
                                              false, this, AErreurs);
    ANet.LettreEnvoyee = AArticle.LettreEnvoyee;
    ANet.SMSEnvoye = AArticle.SMSEnvoye;
    ANet.MessageEnvoye = AArticle.MessageEnvoye;
    ANet.Sursis = AArticle.Sursis;
    ANet.DureeSursis = AArticle.DureeSursis;
    ANet.DateDeFinDeSursis = AArticle.DateDeFinDeSursis;
    ANet.Circonstances = AArticle.Circonstances;
    ANet.IdentStructureAccueil =
        TraduireNumeroEnIdent(b ? b->XiStructureAccueil : nullptr, AArticle.NumeroStructureAccueil,
                              false, this, AErreurs);
    ANet.PublicationWeb = AArticle.PublicationWeb;
    ANet.PlaceDebutMesureConservatoire = AArticle.PlaceDebutMesureConservatoire;
}

void TNetSanctionVuzAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                  const TypeNetSanctionVuzAvant2017 &ANet,
                                                  TypeSanction &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.MessageEnvoye = ANet.MessageEnvoye;
    AArticle.PlaceDebutMesureConservatoire = ANet.PlaceDebutMesureConservatoire;
}

// Runs once the article exists and only passes on the dates; the empty result means no error.
TPtr<IErreur> TNetSanctionVuzAvant2017::ApresLectureArticle(const void *ANet, uint32_t,
                                                            const void *) {
    TransmettreDates<TypeNetSanctionVuzAvant2017>(*this, ANet);
    return {};
}

void TNetSanctionVuzAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                    const TypeNetSanctionVuzAvant26_0_0 &ANet,
                                                    TypeSanction &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    // Fixed values stand in for what this form does not supply, so that the article never keeps
    // uninitialised fields: message not sent, and place 0.
    AArticle.MessageEnvoye = false;
    AArticle.PlaceDebutMesureConservatoire = 0;
}

TPtr<IErreur> TNetSanctionVuzAvant26_0_0::ApresLectureArticle(const void *ANet, uint32_t,
                                                              const void *) {
    TransmettreDates<TypeNetSanctionVuzAvant26_0_0>(*this, ANet);
    return {};
}

void TConvertisseurProgrammationSanctionAvant2017::Enregistrer(uint32_t AIdent,
                                                               TDateTime ADateDebut,
                                                               TDateTime ADateFin) {
    // Two zero dates mean there was no schedule, and nothing is kept. A single non-zero date is
    // enough for the interval to be recorded.
    if (ADateDebut == 0 && ADateFin == 0) return;
    FDates.insert(AIdent, TypeIntervalDateTime(ADateDebut, ADateFin));
}

void TConvertisseurProgrammationSanctionAvant2017::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    if (!FBase) return;
    // Done before the test on the dates, so it also runs when no older sanction had any, and it
    // precedes the schedule updates below.
    if (FBase->RequetesDomaines) FBase->RequetesDomaines->CalculerDomainesClotures();
    if (FDates.isEmpty() || !FBase->XiSanction) return;
    const QString nom = QString::fromUtf16(KNomConvertisseurProgrammationSanctionAvant2017);
    // Records the message as a child error under the converter's name and, when the net base is
    // known, signals that stored data was lost. It serves both the missing service and a single
    // failed row.
    const auto nonRepris = [&](const QString &AMessage) {
        AjouterErreurFille(NouvelleErreur(AMessage), AErreurs, nom);
        if (FNetBase) FNetBase->SignalerNetDonneePerdue(nom);
    };
    TPtr<IServiceSanction> service;
    if (!FBase->TryGetExtension(service)) {
        // One error covers every pending row, since without the service none of them can be
        // converted.
        nonRepris(Format(ChargerChaineRessourceTraduite(NetSanction_RS_ServiceAbsent_S),
                         QStringLiteral("IServiceSanction")));
        // Emptied so that a later call does not report the same rows again.
        FDates.clear();
        return;
    }
    for (auto i = FDates.cbegin(); i != FDates.cend(); ++i) {
        // The try is inside the loop: a sanction that fails is reported and the following ones are
        // still processed.
        try {
            // The ident kept during reading is turned into a table number only here, when the
            // sanctions are loaded. Each sanction receives an array of one interval, its old start
            // and end.
            service->MajProgrammationsSanction(FBase->XiSanction->NumeroDeIdent(i.key()),
                                               TIntervalDatetimeDynArray{i.value()});
        } catch (const std::exception &e) {
            nonRepris(MessageExceptionVerification(e));
        }
    }
    FDates.clear();
}

TNetXi *TInstanciateurSanction::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // Kept in a variable because it decides both the form and, further down, whether the converter
    // is needed.
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(version,
                                         {{{26}, ClasseNetXi<TNetSanctionVuzAvant26_0_0>()},
                                          {{2017}, ClasseNetXi<TNetSanctionVuzAvant2017>()}},
                                         ClasseNetXi<TNetSanction>()),
                            TXiSanction::ClassType(), QStringLiteral("SANCTION"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    // Without a net table no row will be read, so no converter is sought.
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // The version test covers both older forms, the ones whose rows carry dates. With another
    // product no converter is added, and TransmettreDates then finds none and returns.
    if (convertisseurs && version < TypeVersion{2017} &&
        (ABase.Produit() == PKV_DIZUDO || ABase.Produit() == PKV_DORVANE)) {
        // The cast gives null when the base is not a school base; TraiterPostLecture returns at
        // once without a base.
        const TPtr<TConvertisseurProgrammationSanctionAvant2017> c =
            Creer<TConvertisseurProgrammationSanctionAvant2017>(
                dynamic_cast<TBaseViVur *>(ABase.BaseXi()), &ABase);
        // The name must be the one TransmettreDates looks up, which is why both use the same
        // constant.
        convertisseurs->AjouterConvertisseur(
            QString::fromUtf16(KNomConvertisseurProgrammationSanctionAvant2017),
            TPtr<IInterface>(c->CommeInterface()));
    }
    return net;
}
