/*
 * Notes where the elements of a base file lie, then writes another file by copying those byte
 * ranges unchanged. While ConstruireSquelette scans, the builder records an element and skips its
 * content, which is loaded only when an analyser is given; Courante marks where the next element
 * starts. The skeleton keeps positions and not the bytes, so EcrireDepuisSquelette needs a source
 * with the same content as the one scanned. Both functions put the source's position back when
 * they end, even by an exception.
 */
#include "data/fichier/SqueletteNetFichier.h"

#include "data/net/NetException.h"

#include "core/serialisation/Flux.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(SqueletteNetFichier, RS_TailleEcriteNonValide, "Taille écrite non valide")
TAV_RESSOURCE(
    SqueletteNetFichier, RS_SansBlocEtendu,
    "Le fichier source n'a pas d'entête étendu : il ne peut pas être réécrit depuis son squelette")

namespace {
// AGenres is a mask with one bit per genre, and 0 accepts every genre: 6 (binary 110) accepts
// genres 1 and 2 only.
bool Dans(uint8_t AGenres, uint8_t AGenre) { return AGenres == 0 || (AGenres >> AGenre) & 1u; }
} // namespace

int32_t TSqueletteNetFichier::GetNombreElements(uint8_t AGenres) const {
    int32_t n = 0;
    for (const auto &e : FElements)
        if (Dans(AGenres, e->Genre)) ++n;
    return n;
}

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier &ASquelette,
                                               const TPtr<IAnalyseurDonneesBrutes> &AAnalyseur)
    : FSquelette(ASquelette), FAnalyseur(AAnalyseur) {
    if (AAnalyseur) ASquelette.ChiffreAnalyseur = AAnalyseur->ChiffreAnalyseur();
}

void TConstructeurSquelette::GererEnteteFichier(uint32_t AMotEntete, bool AEtendu,
                                                const TBlocEtenduNetBase &ABloc, uint8_t AProduit,
                                                uint8_t AGenre, uint8_t APays,
                                                const TypeVersion &AVersion) {
    FSquelette.MotEntete = AMotEntete;
    FSquelette.Etendu = AEtendu;
    FSquelette.BlocEtendu = ABloc;
    FSquelette.Produit = AProduit;
    FSquelette.GenreApplication = AGenre;
    FSquelette.Pays = APays;
    FSquelette.Version = AVersion;
}

void TConstructeurSquelette::Ajouter(IFormatter *AFormateur, int64_t APosition, int64_t ATaille,
                                     const QString &ANom, uint8_t AGenre) {
    auto e = std::make_unique<TElementSquelette>();
    e->Position = APosition;
    e->Taille = ATaille;
    e->Nom = ANom;
    e->Genre = AGenre;
    if (FAnalyseur) {
        TStream *flux = AFormateur->GetStream();
        const int64_t position = flux->GetPosition();
        QByteArray octets(qsizetype(ATaille), Qt::Uninitialized);
        flux->SetPosition(APosition);
        flux->ReadBuffer(octets.data(), ATaille);
        // Put back because the callers then skip the content with a Seek relative to where they
        // stood.
        flux->SetPosition(position);
        e->Analyseur = FAnalyseur;
        e->ModeAnalyse = FAnalyseur->ModeAnalyse(AGenre, ANom);
        e->Chunks = FAnalyseur->Analyser(AGenre, ANom, APosition, octets);
        if (e->ModeAnalyse == 1) FAnalyseur->ApresAnalyse(AGenre, ANom, e->Chunks);
    }
    FSquelette.AjouterElement(std::move(e));
}

void TConstructeurSquelette::GererParametresBase(IFormatter *AFormateur, int64_t APosition,
                                                 int64_t ALongueur, uint32_t ATaille) {
    Ajouter(AFormateur, APosition, ALongueur + ATaille, QStringLiteral("PARAMETRES"),
            GenreSqueletteParametres);
    AFormateur->GetStream()->Seek(ATaille, TSeekOrigin::soCurrent);
}

void TConstructeurSquelette::GererNetDonnee(IFormatter *AFormateur, const QString &ANom,
                                            int64_t APosition, int64_t ALongueur,
                                            uint32_t ATaille) {
    // The range starts at Courante, ahead of APosition, so that the tag is copied too. With
    // Courante 200, APosition 208, ALongueur 20 and ATaille 100 it covers 208 + 20 + 100 - 200 =
    // 128 bytes.
    Ajouter(AFormateur, Courante, APosition + ALongueur + ATaille - Courante, ANom,
            GenreSqueletteTable);
    AFormateur->GetStream()->Seek(ATaille, TSeekOrigin::soCurrent);
}

void TConstructeurSquelette::GererCommande(IFormatter *AFormateur, int64_t APosition,
                                           int64_t ALongueur, uint32_t ATaille) {
    const int64_t fin = APosition + ALongueur + ATaille;
    // All commands share one element. If the first runs from 500 to 540 its size is 40; a second
    // ending at 570, with Courante at 540, brings it to 70. This holds only because the commands
    // follow one another without a gap.
    if (!FCommandes) {
        auto e = std::make_unique<TElementSquelette>();
        e->Position = Courante;
        e->Taille = fin - Courante;
        e->Nom = QStringLiteral("COMMANDES");
        e->Genre = GenreSqueletteCommandes;
        // The pointer stays good after the move, which passes ownership of the element without
        // relocating it.
        FCommandes = e.get();
        FSquelette.AjouterElement(std::move(e));
    } else {
        FCommandes->Taille += fin - Courante;
    }
    AFormateur->GetStream()->Seek(ATaille, TSeekOrigin::soCurrent);
}

std::unique_ptr<TSqueletteNetFichier>
ConstruireSquelette(TNetDatabaseFormatter &ASource,
                    const TPtr<IAnalyseurDonneesBrutes> &AAnalyseur) {
    TStream *flux = ASource.GetStream();
    const int64_t position = flux->GetPosition();
    auto squelette = std::make_unique<TSqueletteNetFichier>();
    TConstructeurSquelette constructeur(*squelette, AAnalyseur);
    struct TFin {
        TStream *F;
        int64_t P;
        ~TFin() { F->SetPosition(P); }
    } fin{flux, position};
    flux->SetPosition(0);
    ASource.LireEnteteFichier(&constructeur);
    // Set after the header so that the first element begins at its own tag.
    constructeur.Courante = flux->GetPosition();
    const auto lireTaille = [&] {
        const uint32_t s = ASource.ReadCardinal();
        // A size beyond the end of the stream is refused before it serves to allocate a buffer or
        // to skip.
        if (int64_t(s) > flux->Restant()) LeverErreurLectureFlux();
        return s;
    };
    while (ASource.ReadIfBytesEqual(QByteArrayLiteral("DATA"))) {
        const int64_t apresTag = flux->GetPosition();
        const QString nom = ASource.ReadString();
        // Read only to reach the size; the text remains part of the copied range.
        ASource.ReadString();
        const uint32_t s = lireTaille();
        constructeur.GererNetDonnee(&ASource, nom, apresTag, flux->GetPosition() - apresTag, s);
        constructeur.Courante = flux->GetPosition();
    }
    while (ASource.ReadIfBytesEqual(QByteArrayLiteral("CMD"))) {
        const int64_t apresTag = flux->GetPosition();
        const uint32_t s = lireTaille();
        // The 4 bytes are the size just read, the only thing between a command's tag and its
        // content.
        constructeur.GererCommande(&ASource, apresTag, 4, s);
        constructeur.Courante = flux->GetPosition();
    }
    return squelette;
}

void EcrireDepuisSquelette(TNetDatabaseFormatter &ASource, const TSqueletteNetFichier &ASquelette,
                           TNetDatabaseFormatter &ACible, const QStringList &ANomsExclus,
                           uint8_t AGenres) {
    // Tested before anything is written, whichever genres are asked for.
    if (!ASquelette.Etendu)
        throw ExceptionDeErreur<EExceptionEcritureFichier>(
            ChargerChaineRessourceTraduite(SqueletteNetFichier_RS_SansBlocEtendu));
    TStream *source = ASource.GetStream();
    const int64_t position = source->GetPosition();
    struct TFin {
        TStream *F;
        int64_t P;
        ~TFin() { F->SetPosition(P); }
    } fin{source, position};
    if (Dans(AGenres, GenreSqueletteEntete)) {
        // Header 1.4 whatever the source's: the elements are copied unchanged, so the
        // values of an older header fit it.
        ACible.WriteWord(uint16_t(ASquelette.MotEntete & 0xFFFF));
        ACible.WriteByte(1);
        ACible.WriteByte(4);
        ACible.WriteInteger(ASquelette.Produit);
        ACible.WriteInteger(ASquelette.GenreApplication);
        ACible.WriteInteger(ASquelette.Pays);
        ACible.WriteCardinal(uint32_t(ASquelette.Version.Numeros.size()));
        for (uint32_t n : ASquelette.Version.Numeros) ACible.WriteCardinal(n);
    }
    const auto exclu = [&](const TElementSquelette &AElement) {
        // Names exclude tables only: COMMANDES in the list does not remove the commands.
        return AElement.Genre == GenreSqueletteTable && ANomsExclus.contains(AElement.Nom);
    };
    if (Dans(AGenres, GenreSqueletteBlocEtendu)) {
        TBlocEtenduNetBase bloc = ASquelette.BlocEtendu;
        // Recounted because the block is written ahead of the tables and must match what follows:
        // of 10 tables with 2 excluded it says 8, and 0 when AGenres leaves tables out.
        bloc.NombreTables = 0;
        for (int32_t i = 0; i < ASquelette.NombreElements(); ++i) {
            const TElementSquelette &e = ASquelette.GetElement(i);
            if (e.Genre == GenreSqueletteTable && !exclu(e) && Dans(AGenres, GenreSqueletteTable))
                ++bloc.NombreTables;
        }
        ACible.EcrireBlocEtendu(bloc);
    }
    for (int32_t i = 0; i < ASquelette.NombreElements(); ++i) {
        const TElementSquelette &e = ASquelette.GetElement(i);
        if (!Dans(AGenres, e.Genre) || exclu(e)) continue;
        source->SetPosition(e.Position);
        // A short copy raises, and what the target has already received stays there.
        if (ACible.GetStream()->CopierDepuis(*source, e.Taille) != e.Taille)
            throw ExceptionDeErreur<EExceptionEcritureFichier>(
                ChargerChaineRessourceTraduite(SqueletteNetFichier_RS_TailleEcriteNonValide));
    }
}
