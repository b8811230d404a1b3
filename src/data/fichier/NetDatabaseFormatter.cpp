/*
 * Reads and writes the binary layout of a base file: header, parameter section, table elements and
 * commands. LireEntete comes first in a reading, since it sets the table count that
 * ExisteNetDonneeSuivante checks; each successful test for a next element is then followed by
 * LireNetDonnee or LireCommande. These parse the element with a second formatter over a view
 * limited to its size, so the outer stream resumes at a known end. Writing reserves each size with
 * ReserverTaille and fills it with RenseignerTaille after the content. Problems inside one table
 * come back as an IErreur, while broken framing throws.
 */
#include "data/fichier/NetDatabaseFormatter.h"

#include "data/fichier/CommandesNet.h"
#include "data/fichier/ExceptionsFichier.h"
#include "data/fichier/FichierNetBase.h"
#include "data/fichier/FluxVue.h"
#include "data/fichier/SqueletteNetFichier.h"

#include "data/net/NetBase.h"
#include "data/net/NetDonnee.h"
#include "data/net/NetException.h"
#include "data/verification/ErreursVerification.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/texte/Encodage.h"

#include <limits>

TAV_RESSOURCE(NetDatabaseFormatter, RS_SignatureInconnue,
              "Erreur lecture Entete Signature inconnue")
TAV_RESSOURCE(NetDatabaseFormatter, RS_VersionNonRaisonnable,
              "Erreur lecture Entete version non raisonnable")
TAV_RESSOURCE(NetDatabaseFormatter, RS_SignatureParametres, "Signature parametres incorrecte")
TAV_RESSOURCE(NetDatabaseFormatter, RS_TailleParametres, "Problème taille lue et écrite")
TAV_RESSOURCE(NetDatabaseFormatter, RS_NombreTables,
              "Nombre de tables lues inférieur au nombre de tables écrites")
TAV_RESSOURCE(
    NetDatabaseFormatter, RS_NetDonneeInconnue_S,
    "La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)")
TAV_RESSOURCE(NetDatabaseFormatter, RS_DifferenceTaille_S,
              "Différence de taille écrite et lue de la netdonnee %s")
TAV_RESSOURCE(NetDatabaseFormatter, RS_TailleEcriteNonValide, "Taille écrite non valide")
TAV_RESSOURCE(NetDatabaseFormatter, RS_ErreurChargementCommande_S,
              "LireCommande %s : Erreur chargement")

namespace {
QString Texte(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

// An EResultat that already carries an IErreur gives back that object, so its details survive; any
// other exception is reduced to its message.
TPtr<IErreur> ErreurDe(const std::exception &AException) {
    if (const auto *r = dynamic_cast<const EResultat *>(&AException))
        if (const TPtr<IErreur> e = Interroger<IErreur>(r->Resultat().get())) return e;
    return NouvelleErreur(MessageExceptionVerification(AException));
}
} // namespace

void TNetDatabaseFormatter::VerifierVersion(const TypeVersion &AVersion) {
    const auto &n = AVersion.Numeros;
    // The last number is free: 2099.9.39.500 passes, 2100.0.0.0 does not. A negative number read
    // by LireSignature has become a huge unsigned value, so it fails here too when it is one of
    // the first three.
    if (n.size() != 4 || n[0] >= 2100 || n[1] >= 10 || n[2] >= 40)
        LeverFichier<EExceptionLectureStream>(Texte(NetDatabaseFormatter_RS_VersionNonRaisonnable));
}

TypeProduitOrlek TNetDatabaseFormatter::ProduitDeNom(const QString &ANom) {
    const auto egal = [&](const char *ATexte) {
        return ANom.compare(QLatin1String(ATexte), Qt::CaseInsensitive) == 0;
    };
    if (egal("TAV")) return PKV_TAV;
    if (egal("DORVANE")) return PKV_DORVANE;
    if (egal("QUORVA")) return PKV_QA;
    if (egal("ApplicationDADera") || egal("CLIENTSERVEURTEST")) return PKV_DADERA;
    return PKV_NONASSIGNE;
}

uint8_t TNetDatabaseFormatter::LireEnumeration(uint8_t AMaximum) {
    const int32_t v = ReadInteger();
    // Tested as a signed 32-bit value before narrowing: 256 cut to a byte first would pass as 0.
    if (v < 0 || v > AMaximum) LeverErreurEtendue();
    return uint8_t(v);
}

// The field has a fixed width: all ALongueur bytes are consumed even when the text is shorter, or
// the next field would be read from the padding. ALongueur must not exceed the 256 bytes of the
// buffer; the calls here use 38 and 255.
QString TNetDatabaseFormatter::LireChaineCourte(int32_t ALongueur) {
    const uint8_t l = ReadByte();
    if (l > ALongueur) LeverErreurLectureFlux();
    char octets[256];
    ReadBuffer(octets, ALongueur);
    return EncodageDePageDeCode(0)->Decoder(QByteArrayView(octets, l));
}

void TNetDatabaseFormatter::EcrireChaineCourte(const QString &ATexte, int32_t ALongueur) {
    // Cut after encoding, because the width counts bytes. The size must fit the one-byte length,
    // so ALongueur stays at 255 or less; the zeroed buffer supplies the padding.
    const QByteArray octets = EncodageDePageDeCode(0)->Encoder(ATexte).left(ALongueur);
    char tampon[256] = {};
    std::memcpy(tampon, octets.constData(), size_t(octets.size()));
    WriteByte(uint8_t(octets.size()));
    WriteBuffer(tampon, ALongueur);
}

TBlocEtenduNetBase TNetDatabaseFormatter::LireBlocEtendu() {
    TBlocEtenduNetBase b;
    b.NombreTables = ReadCardinal();
    b.Drapeaux = ReadCardinal();
    b.Identifiant = LireChaineCourte(38);
    ReadByte();
    return b;
}

void TNetDatabaseFormatter::EcrireBlocEtendu(const TBlocEtenduNetBase &ABloc) {
    WriteCardinal(ABloc.NombreTables);
    WriteCardinal(ABloc.Drapeaux);
    EcrireChaineCourte(ABloc.Identifiant, 38);
    WriteByte(0);
}

void TNetDatabaseFormatter::LireSignature() {
    FProduit = ProduitDeNom(LireChaineCourte(255));
    TypeVersion v;
    for (int i = 0; i < 4; ++i) v.Numeros.append(uint32_t(ReadInteger()));
    FVersion = v;
}

TypeVersion TNetDatabaseFormatter::LireTableauVersion() {
    // The count is checked before any number is read: nothing is sized on it.
    if (ReadCardinal() != 4)
        LeverFichier<EExceptionLectureStream>(Texte(NetDatabaseFormatter_RS_VersionNonRaisonnable));
    TypeVersion v;
    for (int i = 0; i < 4; ++i) v.Numeros.append(ReadCardinal());
    return v;
}

void TNetDatabaseFormatter::LireEnteteFichier(TConstructeurSquelette *AConstructeur) {
    // Everything is reset so that a field absent from this file's header variant holds its default
    // and not the value of an earlier reading.
    FTablesLues = 0;
    FProduit = PKV_NONASSIGNE;
    FVersion = {};
    FGenre = GAI_Indefini;
    FPays = FRANCE;
    FBloc = {};
    FNumeroFormat = ReadWord();
    FMajeur = ReadShortInt();
    FMineur = ReadShortInt();
    if (ClasseNet()->AvecBlocEtendu()) {
        if (FMajeur != 1 || FMineur < 0 || FMineur > 4)
            LeverFichier<EExceptionLectureStream>(Texte(NetDatabaseFormatter_RS_SignatureInconnue));
        switch (FMineur) {
        case 0:
            LireSignature();
            FBloc.NombreTables = ReadCardinal();
            break;
        // This variant has an identifier but no flag word, so Drapeaux stays 0.
        case 1:
            LireSignature();
            FBloc.NombreTables = ReadCardinal();
            FBloc.Identifiant = LireChaineCourte(38);
            ReadByte();
            break;
        case 2:
            LireSignature();
            FBloc = LireBlocEtendu();
            break;
        // From here on the product is an ordinal and the version a counted array, in place of the
        // text signature.
        case 3:
            FProduit = TypeProduitOrlek(LireEnumeration(PKV_CONSOLEHEBDVN));
            FVersion = LireTableauVersion();
            FBloc = LireBlocEtendu();
            break;
        default:
            FProduit = TypeProduitOrlek(LireEnumeration(PKV_CONSOLEHEBDVN));
            FGenre = TypeGenreApplicationOrlek(LireEnumeration(GAI_Surveillant));
            FPays = TypePaysDistribution(LireEnumeration(USA));
            FVersion = LireTableauVersion();
            FBloc = LireBlocEtendu();
            break;
        }
    } else if (FMajeur == 1 && FMineur == 0) {
        LireSignature();
    }
    // A format without the extended block whose header is not 1.0 has left FVersion empty, so it
    // is refused here.
    VerifierVersion(FVersion);
    if (!AConstructeur) return;
    // The first argument packs the format number in the low 16 bits, the major number above it and
    // the minor in the top byte: format 5 with header 1.4 gives 0x04010005. Going through uint8_t
    // keeps a negative value from spreading its sign over the other fields.
    AConstructeur->GererEnteteFichier(uint32_t(FNumeroFormat) | uint32_t(uint8_t(FMajeur)) << 16 |
                                          uint32_t(uint8_t(FMineur)) << 24,
                                      ClasseNet()->AvecBlocEtendu(), FBloc, FProduit, FGenre, FPays,
                                      FVersion);
    TStream *flux = GetStream();
    const int64_t position = flux->GetPosition();
    if (!ReadIfStringEqual(QStringLiteral("PARAM")))
        LeverFichier<EExceptionLectureStream>(Texte(NetDatabaseFormatter_RS_SignatureParametres));
    const uint32_t taille = LireTailleElement(Texte(NetDatabaseFormatter_RS_TailleParametres));
    AConstructeur->GererParametresBase(this, position, flux->GetPosition() - position, taille);
}

uint32_t TNetDatabaseFormatter::LireTailleElement(const QString &ATexte) {
    const uint32_t taille = ReadCardinal();
    // Compared in 64 bits, before anything is read or sized on it. A size equal to the bytes left
    // is valid: the element then ends the stream.
    if (int64_t(taille) > GetStream()->Restant()) LeverFichier<EExceptionLectureStream>(ATexte);
    return taille;
}

TPtr<IErreur> TNetDatabaseFormatter::LireEntete() {
    LireEnteteFichier(nullptr);
    // The base is touched only once the whole header has passed its checks, so a refused header
    // leaves its identifier, flags and version unchanged.
    TNetBase *base = Fichier()->GetBase();
    if (ClasseNet()->AvecBlocEtendu()) {
        base->SetIdentifiant(FBloc.Identifiant);
        base->SetDrapeaux(FBloc.Drapeaux);
        base->SetProduitFichier(FProduit);
        base->SetPaysFichier(FPays);
    }
    base->SetVersionFichier(FVersion);
    base->TraiterApresLectureEntete();
    if (!ReadIfStringEqual(QStringLiteral("PARAM")))
        LeverFichier<EExceptionLectureStream>(Texte(NetDatabaseFormatter_RS_SignatureParametres));
    const QString texteTaille = Texte(NetDatabaseFormatter_RS_TailleParametres);
    const uint32_t taille = LireTailleElement(texteTaille);
    const int64_t debut = GetStream()->GetPosition();
    TPtr<IErreur> erreur;
    Fichier()->LireParametres(erreur, this);
    // The blocks must stop exactly at the announced end: with a start of 300 and a size of 120, a
    // position other than 420 throws.
    if (GetStream()->GetPosition() != debut + taille)
        LeverFichier<EExceptionLectureStream>(texteTaille);
    return erreur;
}

bool TNetDatabaseFormatter::ExisteNetDonneeSuivante() {
    if (ReadIfBytesEqual(QByteArrayLiteral("DATA"))) return true;
    // Skipped and unknown tables count too, since LireNetDonnee adds 1 for each element it gets
    // through; a different total means elements are missing or extra.
    if (ClasseNet()->AvecBlocEtendu() && FTablesLues != FBloc.NombreTables)
        LeverFichier<EExceptionLectureStream>(Texte(NetDatabaseFormatter_RS_NombreTables));
    return false;
}

TPtr<IErreur> TNetDatabaseFormatter::LireNetDonnee(TCustomNetDonnee *&ATable) {
    ATable = nullptr;
    const QString nom = ReadString();
    // The stored form's class name: for information, and to tell which table an element of a
    // damaged name held.
    FDerniereClasse = ReadString();
    const QString texteTaille = Format(Texte(NetDatabaseFormatter_RS_DifferenceTaille_S), nom);
    const uint32_t taille = LireTailleElement(texteTaille);
    TStream *flux = GetStream();
    const int64_t debut = flux->GetPosition();
    TPtr<IErreur> erreur;
    TCustomNetDonnee *donnee = Fichier()->GetBase()->NetDonneeDeNomFichier(nom);
    FDerniereDonnee = donnee;
    if (donnee && !donnee->NePasLire()) {
        // The table reads its own bytes only: it can neither run into the next element nor
        // size anything on the rest of the file.
        TFluxVue vue(*flux, debut, taille);
        const TObjetPossede<TNetFormatter> lecteur = ClasseNet()->Creer(&vue, Fichier());
        lecteur->SetContexte(GetContexte());
        // Stays true when an exception is caught: erreur then already explains the shortfall, and
        // only a table that ended normally is held to its exact size.
        bool complet = true;
        try {
            TFSTout::Deserialiser(TFSTout::ClassType(), donnee->CommeInterface(), lecteur.get());
            complet = vue.GetPosition() == taille;
        } catch (const EExceptionDeserializationNetDonnee &e) {
            // Read to its end; some articles are in error.
            erreur = ErreurDe(e);
        } catch (const std::exception &e) {
            // The table stopped part way: what it holds is not what the file holds.
            erreur = ErreurDe(e);
            Fichier()->GetBase()->SignalerNetDonneePerdue(nom);
        }
        if (!complet) LeverFichier<EExceptionLectureStream>(texteTaille);
        ATable = donnee;
    } else if (donnee || !Fichier()->GetBase()->ElementInconnuIgnore(nom)) {
        // A known table marked not to be read is reported as well; only a name the base does not
        // know goes on to ElementInconnuLu.
        erreur = ErreurNonFatale(Format(Texte(NetDatabaseFormatter_RS_NetDonneeInconnue_S), nom));
        if (!donnee) Fichier()->GetBase()->ElementInconnuLu(nom);
    }
    // Wherever the table's own reading stopped, the stream goes to the end of the element: a start
    // of 1000 and a size of 200 give 1200.
    flux->SetPosition(debut + taille);
    ++FTablesLues;
    return erreur;
}

int64_t TNetDatabaseFormatter::ReserverTaille() {
    const int64_t p = GetStream()->GetPosition();
    WriteCardinal(0);
    return p;
}

void TNetDatabaseFormatter::RenseignerTaille(int64_t APosition) {
    TStream *flux = GetStream();
    const int64_t fin = flux->GetPosition();
    // The 4 bytes of the size itself are not counted: reserved at 100 and ending at 150, the
    // element holds 46 bytes.
    const int64_t taille = fin - APosition - 4;
    if (flux->Seek(APosition, TSeekOrigin::soBeginning) != APosition || taille < 0 ||
        taille > std::numeric_limits<uint32_t>::max())
        throw ExceptionDeErreur<EExceptionEcritureFichier>(
            Texte(NetDatabaseFormatter_RS_TailleEcriteNonValide));
    WriteCardinal(uint32_t(taille));
    // Back to the end, or the next write would overwrite the content just measured.
    flux->SetPosition(fin);
}

TPtr<IErreur> TNetDatabaseFormatter::EcrireEntete() {
    TNetBase *base = Fichier()->GetBase();
    // The fields follow the order in which LireEnteteFichier reads header 1.4; a change on one
    // side needs the same change on the other.
    WriteWord(ClasseNet()->GetNumeroFormat());
    WriteByte(1);
    WriteByte(4);
    WriteInteger(base->ProduitApplication());
    WriteInteger(base->GenreApplication());
    WriteInteger(base->PaysApplication());
    const TypeVersion version = base->VersionApplication();
    WriteCardinal(uint32_t(version.Numeros.size()));
    for (uint32_t n : version.Numeros) WriteCardinal(n);
    // The table count announced must equal the number of DATA elements written afterwards, since
    // ExisteNetDonneeSuivante compares them.
    if (ClasseNet()->AvecBlocEtendu())
        EcrireBlocEtendu(
            {uint32_t(Fichier()->NombreNetDonnees()), base->Drapeaux(), base->Identifiant()});
    WriteString(QStringLiteral("PARAM"));
    const int64_t p = ReserverTaille();
    TPtr<IErreur> erreur;
    Fichier()->EcrireParametres(erreur, this);
    RenseignerTaille(p);
    return erreur;
}

TPtr<IErreur> TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee *ATable) {
    WriteString(QStringLiteral("DATA"));
    WriteString(ATable->Nom());
    WriteString(ATable->NomClasseNet());
    const int64_t p = ReserverTaille();
    TPtr<IErreur> erreur;
    try {
        TFSTout::Serialiser(TFSTout::ClassType(), ATable->CommeInterface(), this);
    } catch (const EExceptionEcritureFichier &) {
        // A write failure goes up to the caller; any other exception becomes the returned error,
        // and the size below still frames what was written before it.
        throw;
    } catch (const std::exception &e) {
        erreur = ErreurDe(e);
    }
    RenseignerTaille(p);
    return erreur;
}

int32_t TNetDatabaseFormatter::LireVersionFichier(TypeVersion &AVersion,
                                                  TypeProduitOrlek &AProduit) {
    TStream *flux = GetStream();
    const int64_t position = flux->GetPosition();
    int32_t r = -1;
    try {
        // The header is read from the start of the stream whatever the current position, which is
        // put back afterwards unless RelancerSiGrave rethrows.
        flux->SetPosition(0);
        LireEnteteFichier(nullptr);
        AVersion = FVersion;
        AProduit = ClasseNet()->GetProduit();
        r = 1;
    } catch (...) {
        RelancerSiGrave();
    }
    flux->SetPosition(position);
    return r;
}

bool TNetDatabaseFormatter::ExisteCommandeSuivante() {
    return ReadIfBytesEqual(QByteArrayLiteral("CMD"));
}

TPtr<IErreur> TNetDatabaseFormatter::LireCommande(TPtr<IInterface> &ACommande) {
    ACommande = TPtr<IInterface>();
    const QString texte = Format(Texte(NetDatabaseFormatter_RS_ErreurChargementCommande_S),
                                 Fichier() ? Fichier()->GetNomFichier() : QString());
    TStream *flux = GetStream();
    // Until a size that fits the stream is known, the end is the largest int64_t, so
    // FinElementCommande shows that no usable end was found.
    FFinCommande = std::numeric_limits<int64_t>::max();
    if (flux->Restant() < 4) LeverFichier<EExceptionLectureStream>(texte);
    const uint32_t taille = ReadCardinal();
    const int64_t debut = flux->GetPosition();
    if (int64_t(taille) > flux->Restant()) LeverFichier<EExceptionLectureStream>(texte);
    FFinCommande = debut + taille;
    TFluxVue vue(*flux, debut, taille);
    const TObjetPossede<TNetFormatter> lecteur = ClasseNet()->Creer(&vue, Fichier());
    lecteur->SetContexte(GetContexte());
    try {
        ACommande = lecteur->ReadObject(TFSFichierCommandes::ClassType());
    } catch (const Exception &e) {
        RelancerSiGrave();
        LeverFichier<EExceptionLectureStream>(texte, e.Message());
    }
    // An element must yield an object and use its bytes to the last. FFinCommande is already set
    // by then, so a caller that catches the exception can still find where the element ends.
    if (!ACommande || vue.GetPosition() != taille) LeverFichier<EExceptionLectureStream>(texte);
    flux->SetPosition(FFinCommande);
    return {};
}

TPtr<IErreur> TNetDatabaseFormatter::EcrireCommande(IInterface *ACommande) {
    GetStream()->Seek(0, TSeekOrigin::soEnd);
    WriteString(QStringLiteral("CMD"));
    const int64_t p = ReserverTaille();
    WriteObject(ACommande, TFSFichierCommandes::ClassType());
    RenseignerTaille(p);
    return {};
}

void TNetDatabaseFormatter::WriteObject(IInterface *AObjet, TClass AFormat) {
    if (const TPtr<IAvecAliasCommande> a = Interroger<IAvecAliasCommande>(AObjet)) {
        const TPtr<IInterface> alias = a->GetAliasCommande();
        // The base class is called directly, so the alias is written as it is and not searched for
        // another alias.
        TNetFormatter::WriteObject(alias.get(), AFormat);
        return;
    }
    TNetFormatter::WriteObject(AObjet, AFormat);
}

TPtr<IInterface> TNetDatabaseFormatter::ReadObject(TClass AFormat) {
    TPtr<IInterface> objet = TNetFormatter::ReadObject(AFormat);
    // The alias is replaced before LireCommande receives the object, so a resolution that gives
    // null is refused there like an unreadable command.
    if (const TPtr<IAliasCommande> a = Interroger<IAliasCommande>(objet.get()))
        objet = a->ResoudreCommande();
    return objet;
}
