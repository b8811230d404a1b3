/*
 * Builds the stored parts of a school base, finds them by name or tag, and reacts to the base's
 * events. AffecterBaseXi must give the school base first, since CreerNetParametres takes the
 * blocks from it and CreerNetXis hands it to the converters. Both can be called again and replace
 * what they made before. The table and frame lists hold plain pointers, so they are emptied when
 * those parts go. SurEvenementBase receives events from the constructor until Desabonner. Whatever
 * a file holds that this base cannot keep is reported through SignalerNetDonneePerdue.
 */
#include "stored/base/NetBaseVuz.h"

#include "stored/base/InstanciationNetTables.h"
#include "stored/contrats/FournisseurConvertisseursVuz.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/FichierExterne.h"
#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresArchivage.h"
#include "school/parametres/ParametresBrevet.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresContact.h"
#include "school/parametres/ParametresDEP.h"
#include "school/parametres/ParametresDodudadiv.h"
#include "school/parametres/ParametresExportNotanet.h"
#include "school/parametres/ParametresGEP.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresIdentite.h"
#include "school/parametres/ParametresImpression.h"
#include "school/parametres/ParametresLibelle.h"
#include "school/parametres/ParametresNotation.h"
#include "school/parametres/ParametresPrevisionnel.h"
#include "school/parametres/ParametresPropriete.h"
#include "school/parametres/ParametresRencontres.h"
#include "school/parametres/ParametresRessources.h"
#include "school/parametres/ParametresSauvegarde.h"
#include "school/parametres/ParametresSite.h"
#include "school/parametres/ParametresStatistiques.h"
#include "school/parametres/ParametresTachesAuto.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetException.h"
#include "data/net/NetXi.h"
#include "data/verification/ErreursVerification.h"

#include "core/services/Interlocuteur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetBaseVuz, RS_BlocAbsent_S, "Paramètres %s : bloc absent de la base")

namespace {

// The converters of older bases, in their order of registration: the one-number version
// below which the file's version makes them due (0: always).
struct TConvertisseurDu {
    const char16_t *Nom;
    uint32_t Seuil;
};
// The order here is the order in which converters are made and added. Each name is also the key
// given to the provider and the name reported as lost, so it must stay exactly what the provider
// answers to.
constexpr TConvertisseurDu KConvertisseurs[] = {
    {u"SuppressionArticlesVidesObsoletes", 0},
    {u"C_Cvt_ProjetIndividuelAvant27", 27},
    {u"C_Cvt_SiegeSocialEnEntrepriseAvant27", 27},
    {u"C_Cvt_RelationMessageFichierExterneAvant27", 27},
    {u"C_Cvt_InternetRelationEvenementPublicAvant27", 27},
    {u"C_Cvt_ConvertisseurMiseAJourEltPgm", 0},
    {u"C_Cvt_HorsEquipePedagogiqueRestreinteAvant2017", 2017},
    {u"C_Cvt_ActualiteAvant2017", 2017},
    {u"C_Cvt_MajOrientation", 0},
};

} // namespace

TNetBaseVuz::TNetBaseVuz() {
    // The subscription holds a plain pointer to this object, so it has to be undone before the
    // object goes; FAbonne remembers that it is pending.
    GetInvocateurEvenementNetBase()->Abonner(
        TEvenementNetBase::TM::De<&TNetBaseVuz::SurEvenementBase>(this));
    FAbonne = true;
    SetInterlocuteur(Creer<TInterlocuteur>(FonctionBaseEcole));
}

// The base class is destroyed first, then this class drops its own references. The tables, frames
// and header are only forgotten here, while the notification part, held by this class, is freed.
void TNetBaseVuz::Destroy() {
    TNetBaseTrans::Destroy();
    Desabonner();
    FNetTables.clear();
    FParametres.clear();
    FEntete = nullptr;
    if (FNotification) FNotification->Free();
    FNotification = TPtr<TNetDonneeNotification>();
}

// Can be called more than once: the flag falls before the call, so a second or nested call returns
// at once.
void TNetBaseVuz::Desabonner() {
    if (!FAbonne) return;
    FAbonne = false;
    GetInvocateurEvenementNetBase()->Desabonner(
        TEvenementNetBase::TM::De<&TNetBaseVuz::SurEvenementBase>(this));
}

void TNetBaseVuz::AffecterBaseXi(TBaseXi *ABaseXi) {
    TNetBaseTrans::AffecterBaseXi(ABaseXi);
    // Nil when the base given is nil or not a school base, which is why the uses of FBaseViVur
    // test it. Frames already made keep the pointer they received at their creation.
    FBaseViVur = dynamic_cast<TBaseViVur *>(ABaseXi);
}

// Makes the "PARAM" section again from the blocks of the school base. With no school base, each of
// the 26 blocks counts as absent: the section has its header alone and FErreursCreation gathers 26
// non-fatal errors.
void TNetBaseVuz::CreerNetParametres() {
    TNetBaseTrans::CreerNetParametres();
    FErreursCreation = TPtr<IErreur>();
    // Emptied before the old header is freed, so that the list never points to frames that go with
    // it.
    FParametres.clear();
    if (TCustomNetDonnee *ancien = EnteteParametres()) ancien->Free();
    const TPtr<TNetDonneeParametresBaseVuz> entete = Creer<TNetDonneeParametresBaseVuz>();
    FEntete = entete.get();
    SetEnteteParametres(entete);
    // A block the school base does not hold (a test base made without it) has no frame: the
    // section is written without it, and the fault is told rather than met as a nil block.
    const auto ajouter = [&](auto *ABloc, auto ACreer, const QString &ATag) {
        if (!ABloc) {
            AjouterErreurFille(
                ErreurNonFatale(
                    Format(ChargerChaineRessourceTraduite(NetBaseVuz_RS_BlocAbsent_S), ATag)),
                FErreursCreation);
            return;
        }
        const auto frame = ACreer(static_cast<TParametresBase *>(ABloc));
        // The list keeps a plain pointer for lookups by tag; the header's own list is given the
        // counted reference.
        FParametres.append(frame.get());
        entete->Parametres().Ajouter(frame);
    };
// Serves for both arguments of the list: the property block has a class declared apart, but its
// frame is made like the others. The order of the list becomes the order of the section.
#define TAV_CREER_NET_PARAMETRES(NOM, TAG)                                                         \
    ajouter(                                                                                       \
        FBaseViVur ? FBaseViVur->Parametres##NOM : nullptr,                                        \
        [this](TParametresBase *ABloc) {                                                           \
            return Creer<TNetParametres##NOM>(this, FBaseViVur, ABloc);                            \
        },                                                                                         \
        QStringLiteral(TAG));
    TAV_LISTE_NET_PARAMETRES_VUZ(TAV_CREER_NET_PARAMETRES, TAV_CREER_NET_PARAMETRES)
#undef TAV_CREER_NET_PARAMETRES
}

// The converters come last and only if the base has a converter dictionary, because
// CreerConvertisseurs uses it without testing it.
void TNetBaseVuz::CreerNetXis() {
    TNetBaseTrans::CreerNetXis();
    FNetTables = InstancierNetTablesEcole(*this);
    if (FNotification) FNotification->Free();
    FNotification = Creer<TNetDonneeNotification>(this);
    if (Convertisseurs()) CreerConvertisseurs();
}

void TNetBaseVuz::SupprimerNetDonnees() {
    // Emptied before the base class removes its data, so that NetTable answers nil rather than a
    // table that is gone. The parameter frames and the notification part are not touched here.
    FNetTables.clear();
    TNetBaseTrans::SupprimerNetDonnees();
}

// A threshold is compared with the whole version, so a base at exactly 27 no longer needs the
// converters of threshold 27. Version 26 gives all nine names, version 27 gives five (three
// permanent ones and two of threshold 2017), and version 2017 gives the three permanent ones.
QStringList TNetBaseVuz::NomsConvertisseursDus(const TypeVersion &AVersionOrigine) {
    QStringList r;
    for (const TConvertisseurDu &c : KConvertisseurs)
        if (!c.Seuil || AVersionOrigine < TypeVersion{c.Seuil}) r.append(QString::fromUtf16(c.Nom));
    return r;
}

void TNetBaseVuz::CreerConvertisseurs() {
    // Stays nil without a school base or without the extension; every converter due is then
    // treated as one that could not be made.
    TPtr<IFournisseurConvertisseursVuz> fournisseur;
    if (FBaseViVur) FBaseViVur->TryGetExtension(fournisseur);
    const TypeArgumentsConvertisseurVuz arguments{Produit(), FBaseViVur, VersionOrigine(), this};
    for (const QString &nom : NomsConvertisseursDus(VersionOrigine())) {
        const TPtr<IInterface> convertisseur =
            fournisseur ? fournisseur->CreerConvertisseur(nom, arguments) : TPtr<IInterface>();
        if (convertisseur)
            Convertisseurs()->AjouterConvertisseur(nom, convertisseur);
        else if (EnLecture())
            // The rows it would have carried over are not in the base: the file keeps them.
            SignalerNetDonneePerdue(nom);
    }
}

void TNetBaseVuz::ActualiserParametresPropriete(bool AValeur) {
    // The cast of a nil frame gives nil, so a base without the property block is left as it is.
    if (auto *p = dynamic_cast<TNetParametresPropriete *>(
            NetParametresDeTag(TNetParametresPropriete::TagParametres())))
        p->Actualiser(AValeur);
}

void TNetBaseVuz::ElementInconnuLu(const QString &ANom) {
    // A table this program does not store yet, or no longer: its rows would be gone once the
    // base is saved over the file.
    SignalerNetDonneePerdue(ANom);
}

bool TNetBaseVuz::ElementInconnuIgnore(const QString &ANom) const {
    return ANom == TNetDonneeNotification::NomNotification();
}

TNetXi *TNetBaseVuz::NetTable(const QString &ANom) const {
    // An unknown name has index -1, for which value gives nil, as it does for any index once the
    // list is emptied. The lookup relies on FNetTables following the order of NomsNetTablesEcole.
    return FNetTables.value(NomsNetTablesEcole().indexOf(ANom), nullptr);
}

TNetParametresBaseVuz *TNetBaseVuz::NetParametresDeTag(const QString &ATag) const {
    for (TNetParametresBaseVuz *p : FParametres)
        if (p->Tag() == ATag) return p;
    return nullptr;
}

// Nil tables are skipped, so a position in this list does not match an index in NetTables.
QStringList TNetBaseVuz::NomsParties() const {
    QStringList r;
    if (FEntete) r.append(FEntete->Nom());
    for (TNetParametresBaseVuz *p : FParametres) r.append(p->Tag());
    for (TNetXi *t : FNetTables)
        if (t) r.append(t->Tag());
    if (FNotification) r.append(FNotification->Nom());
    return r;
}

void TNetBaseVuz::SurEvenementBase(TNetBase *, TypeEvenementNetBase AEvenement) {
    switch (AEvenement) {
    case evt_NomBaseChange:
        // The external-file table gets the new file name only when bit 0 is clear and both the
        // school base and that table exist.
        if (!(Options() & OptionNetBaseVuzSansRepertoireFichiersExternes) && FBaseViVur &&
            FBaseViVur->XiFichierExterne)
            FBaseViVur->XiFichierExterne->SetNomFichierBase(NomFichierBase());
        break;
    case evt_DebutEnregistrerSous:
        if (!(Options() & OptionNetBaseVuzRecalculerRepertoiresSauvegarde)) break;
        if (FBaseViVur) {
            // The casts give the braced list a single element type; either block may be nil, hence
            // the test inside the loop.
            for (TParametresCPSauvegarde *s :
                 {static_cast<TParametresCPSauvegarde *>(FBaseViVur->ParametresSauvegarde),
                  static_cast<TParametresCPSauvegarde *>(
                      FBaseViVur->ParametresSauvegardeDodudadiv)})
                if (s) s->VerifierRepertoireSauvegarde(true);
            for (TParametresCPArchivage *a :
                 {static_cast<TParametresCPArchivage *>(FBaseViVur->ParametresArchivage),
                  static_cast<TParametresCPArchivage *>(FBaseViVur->ParametresArchivageDodudadiv)})
                if (a) a->VerifierRepertoire(true);
        }
        // Cleared even without a school base, so the request holds for one save only; the other
        // option bits are kept.
        SetOptions(Options() & ~OptionNetBaseVuzRecalculerRepertoiresSauvegarde);
        break;
    // Whichever of this event and Destroy comes second finds FAbonne false and does nothing.
    case evt_DestructionBase: Desabonner(); break;
    default: break;
    }
}
