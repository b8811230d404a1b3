/*
 * Reads and writes the follow-ups of absences and lateness, and splits the older ones that held
 * two exchanges in one row. In a base below 27, the older handler keeps one exchange in the row
 * and queues the other with a converter found by name. Once the reading is over,
 * TraiterPostLecture creates the queued replies through the follow-up service. Instancier must
 * therefore register that converter under the same name before rows are read.
 */
#include "stored/viescolaire/NetSuiviAbsenceRetard.h"

#include "stored/contrats/ServiceSuiviAbsenceRetard.h"
#include "stored/socle/ChoixForme.h"

#include "school/personnels/Personnel.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/Media.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetSuiviAbsenceRetard, RS_GenreAbsenceRetard, "AbsenceRetard")
TAV_RESSOURCE(NetSuiviAbsenceRetard, RS_ServiceAbsent_S, "Service %s absent")

const TReferenceVuz<TypeSuiviAbsenceRetard, TypeNetSuiviAbsenceRetard>
    TDescriptionNetSuiviAbsenceRetard::References[4] = {
        {&TypeSuiviAbsenceRetard::NumeroLettreType, &TypeNetSuiviAbsenceRetard::IdentLettreType,
         &TableVuz<&TBaseViVur::XiLettreType>, false},
        {&TypeSuiviAbsenceRetard::NumeroSMSType, &TypeNetSuiviAbsenceRetard::IdentSMSType,
         &TableVuz<&TBaseViVur::XiSMSType>, false},
        {&TypeSuiviAbsenceRetard::NumeroMedia, &TypeNetSuiviAbsenceRetard::IdentMedia,
         &TableVuz<&TBaseViVur::XiMedia>, false},
        {&TypeSuiviAbsenceRetard::NumeroPersonnel, &TypeNetSuiviAbsenceRetard::IdentPersonnel,
         &TableVuz<&TBaseViVur::XiPersonnel>, false}};
// Every kind has its table.
const TReferenceGenreVuz<TypeSuiviAbsenceRetard, TypeNetSuiviAbsenceRetard>
    TDescriptionNetSuiviAbsenceRetard::Genres[1] = {
        {&TypeSuiviAbsenceRetard::NumeroElement, &TypeNetSuiviAbsenceRetard::IdentRessource,
         &GenreDeVuz<TypeSuiviAbsenceRetard, &TypeSuiviAbsenceRetard::GenreAbsenceRetard>,
         &TableDeGenreVuz<TypeGenreAbsenceRetard>, TEnsembleGenresVuz::Premiers(4),
         &NetSuiviAbsenceRetard_RS_GenreAbsenceRetard, true}};

// Overwrites just the four fields that belong to an exchange and leaves the rest of the row alone,
// which lets the caller apply it to a copy of a filled row. Without a base, null tables are passed
// to the translation.
void TNetSuiviAbsenceRetardAvant27::LireEchange(TPtr<IErreur> &AErreurs,
                                                const TypeNetEchange &AEchange,
                                                TypeSuiviAbsenceRetard &AArticle) {
    const TBaseViVur *b = BaseViVur();
    AArticle.Date = AEchange.Date;
    AArticle.Interlocuteur = AEchange.Interlocuteur;
    AArticle.NumeroMedia =
        TraduireIdentEnNumero(b ? b->XiMedia : nullptr, AEchange.IdentMedia, false, this, AErreurs);
    AArticle.NumeroPersonnel = TraduireIdentEnNumero(
        b ? b->XiPersonnel : nullptr, AEchange.IdentPersonnel, false, this, AErreurs);
}

void TNetSuiviAbsenceRetardAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                       const TypeNetSuiviAbsenceRetardAvant27 &ANet,
                                                       TypeSuiviAbsenceRetard &AArticle, uint8_t) {
    const TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.PublicationWeb = ANet.PublicationWeb;
    // The older layout stores the kind as a 16-bit number, hence the cast; the reference below is
    // resolved from that same number, through the table of its kind.
    AArticle.GenreAbsenceRetard = TypeGenreAbsenceRetard(ANet.GenreAbsenceRetard);
    AArticle.NumeroElement = LireReferenceGenreVuz<TypeGenreAbsenceRetard>(
        *this, TEnsembleGenresVuz::Premiers(4), ANet.GenreAbsenceRetard, ANet.IdentRessource,
        ChargerChaineRessourceTraduite(NetSuiviAbsenceRetard_RS_GenreAbsenceRetard), AErreurs);
    AArticle.NumeroLettreType = TraduireIdentEnNumero(b ? b->XiLettreType : nullptr,
                                                      ANet.IdentLettreType, false, this, AErreurs);
    AArticle.NumeroSMSType =
        TraduireIdentEnNumero(b ? b->XiSMSType : nullptr, ANet.IdentSMSType, false, this, AErreurs);
    bool aScinder = false;
    // Cleared first because a follow-up whose two exchanges both lack a medium goes through
    // neither branch below.
    AArticle.Date = 0;
    AArticle.Interlocuteur.clear();
    AArticle.NumeroMedia = 0;
    AArticle.NumeroPersonnel = 0;
    // A medium identifier of 0 means that the exchange did not take place. With media 3 and 5, the
    // row takes the sending (3) and the reply (5) is split off; with 0 and 5, the row takes the
    // reply and nothing is split; with 3 and 0, the sending stands alone.
    if (ANet.Envoi.IdentMedia != 0) {
        LireEchange(AErreurs, ANet.Envoi, AArticle);
        aScinder = ANet.Reponse.IdentMedia > 0;
    } else if (ANet.Reponse.IdentMedia != 0) {
        LireEchange(AErreurs, ANet.Reponse, AArticle);
    }
    // Has to come after both the templates and the medium are translated, as it compares row
    // numbers, not stored identifiers. The test on NumeroMedia keeps a row without medium from
    // matching a letter medium numbered 0.
    if (b && b->XiMedia && !AArticle.NumeroLettreType && !AArticle.NumeroSMSType &&
        AArticle.NumeroMedia && AArticle.NumeroMedia == b->XiMedia->NumeroMediaLettre())
        AArticle.NumeroMedia = b->XiMedia->NumeroMediaLettreManuscrite();
    if (!aScinder || !Convertisseurs()) return;
    auto *convertisseur = dynamic_cast<TConvertisseurSuiviAbsenceRetardAvant27 *>(
        Convertisseurs()
            ->Get(QString::fromUtf16(KNomConvertisseurSuiviAbsenceRetardAvant27))
            .get());
    if (!convertisseur) return;
    // The copy keeps the element, templates, comment and publication of the original; only its
    // exchange is then replaced by the reply.
    TypeSuiviAbsenceRetard reponse = AArticle;
    LireEchange(AErreurs, ANet.Reponse, reponse);
    // A reply whose medium could not be translated is not queued. The original goes along by its
    // stored identifier, which is looked up again once the reading is over.
    if (reponse.NumeroMedia) convertisseur->AjouterSuivi(reponse, ANet.Ident);
}

void TConvertisseurSuiviAbsenceRetardAvant27::AjouterSuivi(const TypeSuiviAbsenceRetard &ASuivi,
                                                           uint32_t AIdentOriginal) {
    TSuiviACreer s{ASuivi, AIdentOriginal};
    // The copy still bears the original's identifier, and two rows must not share it; the
    // original's is kept apart in IdentOriginal.
    s.Suivi.Ident = 0;
    FSuivis.append(s);
}

void TConvertisseurSuiviAbsenceRetardAvant27::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    if (FSuivis.isEmpty() || !FBase || !FBase->XiSuiviAbsenceRetard) return;
    const QString nom = QString::fromUtf16(KNomConvertisseurSuiviAbsenceRetardAvant27);
    // Does both halves of a failure together: the error is added under the converter's name, and
    // the base is told that data was lost.
    const auto nonRepris = [&](const QString &AMessage) {
        AjouterErreurFille(NouvelleErreur(AMessage), AErreurs, nom);
        if (FNetBase) FNetBase->SignalerNetDonneePerdue(nom);
    };
    TPtr<IServiceSuiviAbsenceRetard> service;
    // Without the service no reply can be created, so a single error stands for the whole queue,
    // which is then emptied.
    if (!FBase->TryGetExtension(service)) {
        nonRepris(Format(ChargerChaineRessourceTraduite(NetSuiviAbsenceRetard_RS_ServiceAbsent_S),
                         QStringLiteral("IServiceSuiviAbsenceRetard")));
        FSuivis.clear();
        return;
    }
    TXiSuiviAbsenceRetard &suivis = *FBase->XiSuiviAbsenceRetard;
    for (const TSuiviACreer &s : FSuivis) {
        // The try is inside the loop so that one refused reply is reported without stopping those
        // that follow.
        try {
            uint32_t cree = 0;
            service->Creer(s.Suivi, cree);
            // The comment went with the reply: the original lets it go, now that it is kept.
            const uint32_t original = suivis.NumeroDeIdent(s.IdentOriginal);
            // The comment is cleared only when the reply was created and the original is found. If
            // the creation throws, this is skipped and the original keeps its comment.
            if (cree && original && !s.Suivi.Commentaire.isEmpty()) {
                // Works on a copy, so that the change reaches the table through Modifier.
                TypeSuiviAbsenceRetard o = *suivis.GetArticleExistant(original);
                o.Commentaire.clear();
                suivis.Modifier(original, o);
            }
        } catch (const std::exception &e) {
            nonRepris(MessageExceptionVerification(e));
        }
    }
    // Emptied so that a second call cannot create the same replies again.
    FSuivis.clear();
}

TNetXi *TInstanciateurSuiviAbsenceRetard::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    // A base of version 26 gets the older handler, one of version 27 the current one. The
    // converter below is registered on the same limit, and the two must move together.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(version, {{{27, 0, 0, 0}, ClasseNetXi<TNetSuiviAbsenceRetardAvant27>()}},
                     ClasseNetXi<TNetSuiviAbsenceRetard>()),
        TXiSuiviAbsenceRetard::ClassType(), QStringLiteral("SUIVIABSENCERETARD"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    if (convertisseurs && version < TypeVersion{27}) {
        // The cast gives null when the base is of another type; TraiterPostLecture tests for that
        // before it does anything.
        const TPtr<TConvertisseurSuiviAbsenceRetardAvant27> c =
            Creer<TConvertisseurSuiviAbsenceRetardAvant27>(
                dynamic_cast<TBaseViVur *>(ABase.BaseXi()), &ABase);
        convertisseurs->AjouterConvertisseur(
            QString::fromUtf16(KNomConvertisseurSuiviAbsenceRetardAvant27),
            TPtr<IInterface>(c->CommeInterface()));
    }
    return net;
}
