#include "data/net/NetBase.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/PersistanceBidonPourIdentsAuto.h"

#include "data/base/BaseXi.h"

#include "core/crypto/ChiffreurAES128.h"
#include "core/objets/Guid.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/Registre.h"

TAV_RESSOURCE(NetBase, RS_ReglageChiffrementInvalide_S,
              "Le réglage de chiffrement des tables \"%s\" n'est pas un GUID.")

QString TNetBase::CleChiffrementParDefaut() {
    return QStringLiteral("{0AC1F5EA-FE61-4416-A118-453F6A618CD9}");
}

QString TNetBase::VecteurChiffrementParDefaut() {
    return QStringLiteral("{9C1EDE4E-FD84-43A0-90FA-8F9126916A84}");
}

namespace {

// The key and the vector of the encrypted tables are machine settings, so that an
// installation may choose its own; their defaults are the values bases are written with
// everywhere else. A setting that is not a GUID text is refused, never half used.
QString ValeurChiffrement(const QString &ANom, const QString &ADefaut) {
    QString valeur;
    if (!TRegistreOrlek::LireChaine(rrMachine, QString(), ANom, valeur)) return ADefaut;
    TGUID guid;
    if (!TGUID::DepuisTexte(valeur, guid))
        throw EExceptionChiffrement(
            Format(ChargerChaineRessourceTraduite(NetBase_RS_ReglageChiffrementInvalide_S), ANom));
    return valeur;
}

} // namespace

TNetBase::TNetBase()
    : TObjetInterfacable(true),
      FCle(ValeurChiffrement(QStringLiteral("CleChiffrementTables"), CleChiffrementParDefaut())),
      FVecteur(ValeurChiffrement(QStringLiteral("VecteurChiffrementTables"),
                                 VecteurChiffrementParDefaut())) {}

void TNetBase::Destroy() {
    FTraducteur = TPtr<INetTranslateurNomNetDonnee>();
    FContexte = TPtr<IContexteSerialisation>();
    FListeFormatters = TPtr<IListeNetFormatterClass>();
    FEvenements = TPtr<TEvenementNetBase>();
    if (FEnteteParametres) FEnteteParametres->Free();
    FEnteteParametres = TPtr<TCustomNetDonnee>();
    SupprimerNetDonnees();
    FConvertisseurs = TPtr<TDictionnaireConvertisseurs>();
    TObjetInterfacable::Destroy();
}

namespace {
bool QuatrePremiersEgaux(const TypeVersion &A, const TypeVersion &B) {
    return TypeVersion::Comparer(TypeVersion::Create(A.Numeros, 4), TypeVersion::Create(B.Numeros, 4)) == 0 &&
           (A.Numeros.isEmpty() == B.Numeros.isEmpty());
}
} // namespace

void TNetBase::SetVersionBase(const TypeVersion &AVersion) {
    if (!AVersion.Numeros.isEmpty() && !(AVersion == FVersionBase) && FConversionAutorisee &&
        !FConvertisseurs)
        FConvertisseurs = Creer<TDictionnaireConvertisseurs>();
    const bool recreer = !QuatrePremiersEgaux(AVersion, FVersionBase);
    FVersionBase = AVersion;
    if (!recreer) return;
    SupprimerNetDonnees();
    if (!AVersion.Numeros.isEmpty()) CreerNetXis();
}

TNetXi *TNetBase::CreerNetTable(TClasseNetXi AClasseNet, TClass AClasseXi, const QString &ATag,
                                std::initializer_list<uint32_t> AVersionMin,
                                uint32_t ATailleEstimee, uint8_t AOption, bool AChiffre) {
    return CreerNetTable(AClasseNet, AClasseXi, ATag, TypeVersion(AVersionMin), ATailleEstimee,
                         AOption, AChiffre);
}

TNetXi *TNetBase::CreerNetTable(TClasseNetXi AClasseNet, TClass AClasseXi, const QString &ATag,
                                const TypeVersion &AVersionMin, uint32_t ATailleEstimee,
                                uint8_t AOption, bool AChiffre) {
    TXiClientServeur_ *table = FBaseXi && AClasseXi ? FBaseXi->TableDeClasse(AClasseXi) : nullptr;
    if (AClasseNet && FVersionBase >= AVersionMin) {
        const TPtr<TNetXi> net =
            AClasseNet({this, AClasseXi, ATag, AVersionMin, ATailleEstimee, AOption, AChiffre});
        net->SetConvertisseurs(FConvertisseurs.get());
        FNetDonnees.append(TPtr<TCustomNetDonnee>(net.get()));
        return net.get();
    }
    if (table) {
        FBidons.push_back(std::make_unique<TPersistanceBidonPourIdentsAuto>());
        table->SetPersistance(FBidons.back().get());
        FTablesBidon.append(table);
    }
    return nullptr;
}

TCustomNetDonnee *TNetBase::NetDonneeDeNom(const QString &ANom) const {
    for (const TPtr<TCustomNetDonnee> &d : FNetDonnees)
        if (d->Nom() == ANom) return d.get();
    return nullptr;
}

void TNetBase::SupprimerNetDonnees() {
    const QList<TPtr<TCustomNetDonnee>> donnees = FNetDonnees;
    FNetDonnees.clear();
    for (const TPtr<TCustomNetDonnee> &d : donnees) d->Free();
    for (TXiClientServeur_ *t : FTablesBidon) t->SetPersistance(nullptr);
    FTablesBidon.clear();
    FBidons.clear();
}

void TNetBase::LibererConvertisseurs() {
    for (const TPtr<TCustomNetDonnee> &d : FNetDonnees)
        if (auto *n = dynamic_cast<TNetXi *>(d.get())) n->SetConvertisseurs(nullptr);
    FConvertisseurs = TPtr<TDictionnaireConvertisseurs>();
}

int32_t TNetBase::NombreNetTables() const {
    int32_t n = 0;
    for (const TPtr<TCustomNetDonnee> &d : FNetDonnees)
        if (dynamic_cast<TNetXi *>(d.get())) ++n;
    return n;
}

TCustomNetDonnee *TNetBase::NetDonneeDeNomFichier(const QString &ANom) const {
    return NetDonneeDeNom(FTraducteur ? FTraducteur->TraduireNomNetDonnee(ANom, FVersionFichier) : ANom);
}

TypeVersion TNetBase::VersionApplication() const {
    if (!FInformation) return VersionProgramme();
    return TypeVersion::Create(TCardinalDynArray(FInformation->Version()));
}

TypeProduitOrlek TNetBase::ProduitApplication() const {
    return FInformation ? FInformation->Produit() : PKV_TAV;
}

TypePaysDistribution TNetBase::PaysApplication() const {
    return FInformation ? FInformation->PaysDistribution() : FRANCE;
}

TEvenementNetBase *TNetBase::GetInvocateurEvenementNetBase() {
    if (!FEvenements) FEvenements = Creer<TEvenementNetBase>(false, nullptr, false);
    return FEvenements.get();
}

void TNetBase::PublierEvenement(TypeEvenementNetBase AEvenement) {
    if (FEvenements) FEvenements->Publier(this, AEvenement);
}
