/*
 * Converts streams between the file and the table, and brings a base's streams up to date
 * according to its country. Two stored layouts are read, the older one through fixed values for
 * what it does not supply. Instancier picks the layout, then takes one of two ways: an Italian
 * base gets converters that remove the predefined streams and synchronise from XML, another base
 * gets the predefined streams and the school-record update. The converters work through services
 * of the base, and a missing service or a refusal becomes a child error.
 */
#include "stored/etablissement/NetFiliere.h"

#include "stored/contrats/ServicesFiliere.h"
#include "stored/socle/ChoixForme.h"

#include "school/enseignements/EnseignementLivretScolaire.h"

#include "school/base/BaseViVur.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/InformationApplication.h"

TAV_RESSOURCE(NetFiliere, RS_ServiceAbsent_S, "Service %s absent")

namespace {

// The service I of the base, or the report of its absence; nil then.
template <class I>
TPtr<I> ServiceOuErreur(const TBaseViVur &ABase, const char *ANom, TPtr<IErreur> &AErreurs) {
    TPtr<I> service;
    if (!ABase.TryGetExtension(service))
        AjouterErreurFille(
            NouvelleErreur(Format(ChargerChaineRessourceTraduite(NetFiliere_RS_ServiceAbsent_S),
                                  QString::fromLatin1(ANom))),
            AErreurs);
    return service;
}

// Runs one action and turns a standard exception into a child error, so the caller can go on to
// the next. Whatever the action did before it threw is not undone here.
template <class F> void Signaler(TPtr<IErreur> &AErreurs, F AFaire) {
    try {
        AFaire();
    } catch (const std::exception &e) {
        AjouterErreurFille(NouvelleErreur(MessageExceptionVerification(e)), AErreurs);
    }
}

} // namespace

namespace {

// The fields both layouts hold under the same names, in either direction.
template <class A, class B> void CopierFiliere(const A &ADe, B &AVers) {
    // Codes, establishment kind and classification are left to the callers, since the older layout
    // names the codes differently and gives no value for the other two.
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Genre = ADe.Genre;
    AVers.LibelleCourt = ADe.LibelleCourt;
    AVers.LibelleLong = ADe.LibelleLong;
    AVers.Visible = ADe.Visible;
}

} // namespace

void TNetFiliere::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFiliere &ANet,
                                     TypeFiliere &AArticle, uint8_t) {
    const TBaseViVur *b = BaseViVur();
    CopierFiliere(ANet, AArticle);
    AArticle.CodeSIDI = ANet.CodeSIDI;
    AArticle.CodeSIDILong = ANet.CodeSIDILong;
    // The file holds the kind's identifier and the record its row number, so the value is
    // translated and not copied; ConvertirVersNet does the reverse.
    AArticle.NumeroGenreEtablissement = TraduireIdentEnNumero(
        b ? b->XiGenreEtablissement : nullptr, ANet.IdentGenreEtablissement, false, this, AErreurs);
    AArticle.Classification = ANet.Classification;
}

void TNetFiliere::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFiliere &AArticle,
                                   TypeNetFiliere &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    CopierFiliere(AArticle, ANet);
    ANet.CodeSIDI = AArticle.CodeSIDI;
    ANet.CodeSIDILong = AArticle.CodeSIDILong;
    ANet.IdentGenreEtablissement =
        TraduireNumeroEnIdent(b ? b->XiGenreEtablissement : nullptr,
                              AArticle.NumeroGenreEtablissement, false, this, AErreurs);
    ANet.Classification = AArticle.Classification;
}

void TNetFiliereAvant26::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetFiliereAvant26 &ANet,
                                            TypeFiliere &AArticle, uint8_t) {
    CopierFiliere(ANet, AArticle);
    // The two Italian codes of the older layout take the places of the current SIDI codes. Kind 0
    // and CL_Aucune below then mean that neither is known.
    AArticle.CodeSIDI = ANet.CodeCourtItalie;
    AArticle.CodeSIDILong = ANet.CodeLongItalie;
    AArticle.NumeroGenreEtablissement = 0;
    AArticle.Classification = CL_Aucune;
}

void TGestionnaireArticlesInitiauxFiliere::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiFiliere) return;
    TXiFiliere &filieres = *b->XiFiliere;
    // The loop counts through the enumeration, so the predefined origins must stay contiguous: a
    // new one has to lie between these two bounds and have its kind and label.
    for (int o = OCF_Pre_College_6eme; o <= DerniereOrigineFilierePredefinie; ++o) {
        const auto origine = TypeOrigineCreationFiliere(o);
        const TypeGenreFiliere genre = GenreFilierePredefinie(origine);
        const QString libelle = LibellesFilieresPredefinies(origine);
        ArticleFixe(
            AVerificationSeule, [&] { return filieres.NumeroFiliereDOrigine(origine); },
            [&] { return filieres.NumeroFiliereDeGenreEtLibelle(genre, libelle); },
            [&](uint32_t ANumero) {
                TypeFiliere f = *filieres.GetArticleExistant(ANumero);
                // The copy keeps the labels and settings of a stream recognised by kind and label;
                // it gains the origin, by which the first search can find it next time.
                f.OrigineCreation = origine;
                filieres.Modifier(ANumero, f);
            },
            [&] {
                // The row of the stream service's creation (a fresh record given its genre and
                // labels), which then takes the origin.
                TypeFiliere f;
                // The defaults are set before the chosen values so that they cannot overwrite
                // them. The long label is not set here and stays as the defaults leave it.
                filieres.ValeursParDefautDe(f);
                f.Genre = genre;
                f.LibelleCourt = libelle;
                f.OrigineCreation = origine;
                return filieres.Creer(f);
            });
    }
}

// The numbers are gathered before anything is deleted, so the table is not walked while it
// shrinks.
void TDestructeurFilieresInitialesPourItalie::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    if (!FBase || !FBase->XiFiliere) return;
    TCardinalDynArray predefinies;
    for (const uint32_t n : FBase->XiFiliere->TousLesNumeros())
        if (FBase->XiFiliere->EstFilierePredefinie(n)) predefinies.append(n);
    // Leaving before the service is looked for means that a base with nothing to remove does not
    // report it absent.
    if (predefinies.isEmpty()) return;
    const TPtr<IServiceFiliere> service =
        ServiceOuErreur<IServiceFiliere>(*FBase, "IServiceFiliere", AErreurs);
    if (!service) return;
    // One refused leaves it and the others still go.
    for (const uint32_t n : predefinies) Signaler(AErreurs, [&] { service->Supprimer(n); });
}

void TConvertisseurDonneesSIDI::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    if (!FBase) return;
    // Unless forced, a base that already has streams is left alone. Without a stream table this
    // test does not stop the call.
    if (!FForcer && FBase->XiFiliere && FBase->XiFiliere->NombreArticles() > 0) return;
    if (const TPtr<IServiceImportSIDI> service =
            ServiceOuErreur<IServiceImportSIDI>(*FBase, "IServiceImportSIDI", AErreurs))
        Signaler(AErreurs, [&] { service->SynchroniserBaseDepuisXml(); });
}

void TLecteurFilieresOfficielles::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    if (!FBase) return;
    // The test is on the school-record teachings and not on the streams: one row there is enough
    // to skip an unforced update.
    if (!FForcer && FBase->XiEnseignementLivretScolaire &&
        FBase->XiEnseignementLivretScolaire->NombreArticles() > 0)
        return;
    if (const TPtr<IServiceLivretScolaire> service =
            ServiceOuErreur<IServiceLivretScolaire>(*FBase, "IServiceLivretScolaire", AErreurs))
        Signaler(AErreurs, [&] { service->SynchroniserBaseDepuisXml(); });
}

// A nil base or an unknown country counts as not Italian, so such a base takes the way that makes
// the predefined streams.
bool SuitStructureScolaireItalienne(const TBaseXi *ABase) {
    TPtr<IInformationApplication> information;
    return ABase && ABase->TryGetExtension(information) &&
           information->PaysDistribution() == ITALIE;
}

TNetXi *TInstanciateurFiliere::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    // A base in 25 is read through the older layout, one in 26 or later through the current one.
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(version, {{{26}, ClasseNetXi<TNetFiliereAvant26>()}},
                                         ClasseNetXi<TNetFiliere>()),
                            TXiFiliere::ClassType(), QStringLiteral("FILIERE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    // Nil when the base is of another class; the converters test for it and then do nothing.
    auto *ecole = dynamic_cast<TBaseViVur *>(ABase.BaseXi());
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // To be called only when the converters' dictionary is not nil. The temporary made by the
    // caller lives until the call ends, which keeps the raw pointer valid while the TPtr is built
    // from it.
    const auto ajouter = [&](const QString &ANom, TObjetInterfacable *AConvertisseur) {
        convertisseurs->AjouterConvertisseur(ANom,
                                             TPtr<IInterface>(AConvertisseur->CommeInterface()));
    };
    if (SuitStructureScolaireItalienne(ABase.BaseXi())) {
        // Stored parts made again for an Italian base drop a manager declared before.
        if (ABase.BaseXi())
            ABase.BaseXi()->DeclarerGestionnaireArticlesInitiaux(TXiFiliere::ClassType(), {});
        if (convertisseurs && version < TypeVersion{25, 0, 1, 9})
            ajouter(QStringLiteral("C_DestructeurFilieresInitialesPourItalie"),
                    Creer<TDestructeurFilieresInitialesPourItalie>(ecole).get());
        if (convertisseurs)
            ajouter(
                QStringLiteral("Cvt_MiseAJourSIDI"),
                Creer<TConvertisseurDonneesSIDI>(ecole, version < TypeVersion{27, 0, 2, 0}).get());
        return net;
    }
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiFiliere::ClassType(),
        Creer<TGestionnaireArticlesInitiauxFiliere>(ABase.BaseXi()));
    // Forced below 2017.0.2.4; from that version on, the update runs only while the teachings'
    // table is empty.
    if (convertisseurs)
        ajouter(
            QStringLiteral("Cvt_MiseAJourLivretScolaireSelonBO"),
            Creer<TLecteurFilieresOfficielles>(ecole, version < TypeVersion{2017, 0, 2, 4}).get());
    return net;
}
