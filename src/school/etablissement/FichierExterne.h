#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/FichierExterne.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TFluxSerialisable;
class TStream;

// One file kept beside the base (a photo, an attached document): its kind, its path under
// the kind's folder, its size and digest. The table does not hold the contents.
struct TypeFichierExterne {
    uint32_t Ident;
    uint32_t Genre;         // a kind of the external-file configuration
    QString CheminRelatif_; // under the kind's folder, "\" between folders; unique per kind
    int64_t Taille;         // 0 when not recorded
    QString Checksum;       // MD5, 32 hexadecimal digits; empty when not recorded
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeFichierExterne, TAV_CHAMP(Ident), TAV_CHAMP(Genre),
                             TAV_CHAMP(CheminRelatif_), TAV_CHAMP(Taille), TAV_CHAMP(Checksum))

// Where a file still lies after its row changed kind or path.
struct TypeInfosModifEmplacementFichierPhysique {
    QString AncienCheminRelatif;
    QString AncienCheminRacine; // the kind's full folder (root and sub-folder) before the change
    QString AncienCheminSousRepertoire;
};

class TXiFichierExterne_Base : public TXiClientServeur<TypeFichierExterne> {
    TAV_CLASSE_XI(TXiFichierExterne_Base, TXiClientServeur_)
public:
    TXiFichierExterne_Base();

protected:
    TIndexComparaison<TypeFichierExterne> *FIndexGenreChemin; // unique
};

// Paths read from the base are joined to folders with TPath::CombinerNomExterne only: a path
// holding a ".." part or an absolute name is refused, so that no operation ever reaches
// outside a kind's folder. Such a row stays as stored; its physical path is empty and the
// physical-file operations raise code 1 with the stored path as the detail.
class TXiFichierExterne : public TXiFichierExterne_Base {
    TAV_CLASSE_XI(TXiFichierExterne, TXiFichierExterne_Base)
public:
    using TListeModificationsEmplacement =
        std::vector<std::pair<uint32_t, TypeInfosModifEmplacementFichierPhysique>>;

    TXiFichierExterne();
    ~TXiFichierExterne() override;

    // The pending moves go with the rows.
    void Vider() override;

    // The base's file, given by the stored base when its name changes: the base's external
    // files lie in that file's folder. Empty without a file.
    void SetNomFichierBase(const QString &ANomFichier);
    const QString &NomFichierBase() const { return FNomFichierBase; }
    const QString &RepertoireBase() const { return FRepertoireBase; }

    // --- rows and paths (an absent file gives the neutral value) ---
    // The row of exactly that key (the layer's text comparison); 0 when none.
    uint32_t FichierDeChemin(uint32_t AGenre, const QString &ACheminRelatif) const;
    bool ExisteFichier(uint32_t AGenre, const QString &ACheminRelatif) const {
        return FichierDeChemin(AGenre, ACheminRelatif) != 0;
    }
    bool TrouverFichier(uint32_t AGenre, const QString &ACheminRelatif, uint32_t &AFichier) const;
    uint32_t GetGenre(uint32_t AFichier) const;
    // After the last "\" or "/".
    QString GetNomFichier(uint32_t AFichier) const;
    // By relative path.
    TCardinalDynArray FichiersDuGenre(uint32_t AGenre) const;
    QStringList CheminsDuGenre(uint32_t AGenre) const;
    // True for an absent file; else true when the new size or digest (without regard to
    // case) differs and the new description is complete (size above 0, digest not empty).
    bool ContenuModifie(uint32_t AFichier, const TypeFichierExterne &ANouveau) const;
    // No row has this kind and path; AVerifierDisque: nor does a file lie at its physical
    // path (a path refused by the join is never available then).
    bool CheminDisponible(const QString &ACheminRelatif, uint32_t AGenre,
                          bool AVerifierDisque) const;
    // Empty without a configuration or without that kind.
    QString RepertoireDuGenre(uint32_t AGenre) const;
    QString RacineDuGenre(uint32_t AGenre) const;
    QString SousRepertoireDuGenre(uint32_t AGenre) const;
    // The old place while a move is pending, else the kind's folder joined with the path;
    // the bare path (with "/") without a configuration; empty for an absent file and for a
    // refused path.
    QString CheminPhysique(uint32_t AFichier, bool APrefixeEtendu = true) const;
    // A record given by itself is numbered through its Ident (0: not written yet) and
    // answers from its own kind and path unless a move of that row is pending.
    QString CheminPhysique(const TypeFichierExterne &AArticle, bool APrefixeEtendu = true) const;
    // The stored relative path as it is; AAvecSousRepertoire: the sub-folder, "/" and the
    // path with "/" (empty when the path is refused).
    QString CheminRelatifComplet(uint32_t AFichier, bool AAvecSousRepertoire) const;
    QString CheminRelatifComplet(const TypeFichierExterne &AArticle,
                                 bool AAvecSousRepertoire) const;
    // What follows ARacine and its final separator; empty when AChemin is not below it.
    static QString CheminRelatifDe(const QString &AChemin, const QString &ARacine);
    // AEgal: CheminRelatifComplet without sub-folder equals ACheminRelatif exactly.
    bool CheminRelatifIdentique(uint32_t AFichier, const QString &ACheminRelatif,
                                bool &AEgal) const;

    // --- physical files (no operation changes one) ---
    // Raises code 1 for a refused path.
    bool FichierPhysiqueExiste(uint32_t AFichier) const;
    // False when anything fails, a refused path included.
    bool FichierPhysiqueValide(uint32_t AFichier) const;
    // False when an exception occurred (AValide false then).
    bool VerifierFichierPhysique(uint32_t AFichier, bool &AValide) const;
    // The whole file in a new stream at position 0, checked against the row. Raises an
    // external-file result: 6 absent row, 5 reading failed, 4 content not the row's, 1 a
    // refused path (detail: the stored path) or any other failure; AFlux is nil then.
    void ChargerFichier(uint32_t AFichier, std::unique_ptr<TFluxSerialisable> &AFlux) const;
    // The stream's size is Taille and its whole content's MD5 is Checksum, without regard
    // to case. The position is kept.
    static bool ContenuConforme(TStream &AFlux, const TypeFichierExterne &AArticle);
    // Ascending: the kind's rows whose file was not found below the kind's folder (its
    // relative path compared with case). Directory links are not entered; a refused path is
    // never found; without the kind's folder nothing is scanned and every row is missing.
    TCardinalDynArray FichiersAbsentsDuDisque(uint32_t AGenre) const;

    // --- configuration, controller, pending moves ---
    // Made by the instantiator on first need; may be nil.
    TPtr<IConfigurationFichierExterne> GetConfiguration() const;
    // Drops the configuration, has the instantiator make a new one and hands it AContexte.
    void ReinitialiserConfiguration(const TPtr<IInterface> &AContexte);
    void SetInstanciateurConfiguration(const TPtr<IInstanciateurConfigurationFichierExterne> &A) {
        FInstanciateur = A;
    }
    void SetControleurModificationFichierPhysique(
        const TPtr<IControleurModificationFichierPhysique> &A) {
        FControleur = A;
    }
    // The configuration's; nil without one.
    TAssociationCardinalObjet *InfosDesGenres() const;
    // The configuration's folder for temporary copies; empty without one.
    QString RepertoireTemporaire() const;
    // False without a controller.
    bool ModificationFichierPhysiqueAutorisee() const;
    // The first location recorded for a row stays. Nothing for an absent file.
    void
    EnregistrerModificationEmplacement(uint32_t AFichier,
                                       const TypeInfosModifEmplacementFichierPhysique &AAncien);
    bool ModificationsEmplacementEnAttente() const { return !FModifications.empty(); }
    // Gives the file the relative path ("\" between folders), written directly, and notes
    // where it lay before. AUnique: "_" goes before the name while another row of the kind
    // holds the path. A missing row raises EExceptionArticleInexistant, a path that
    // TPath::CombinerNomExterne refuses EArgumentException, a path another row of the kind
    // holds (without AUnique) the external-file result 1; the row is then unchanged.
    void ModifierCheminRelatif(uint32_t AFichier, const QString &AChemin, bool AUnique);
    // By number; the record is emptied. A row deleted since is left out.
    TListeModificationsEmplacement ExtraireModificationsEmplacement();

private:
    struct TModificationEnAttente {
        uint32_t Ident; // the row it was recorded for: a number reused by another row has none
        TypeInfosModifEmplacementFichierPhysique Infos;
    };
    TInfosGenreFichierExterne *InfosGenre(uint32_t AGenre) const;
    const TModificationEnAttente *ModificationDe(uint32_t AFichier,
                                                 const TypeFichierExterne &AArticle) const;
    QString CheminPhysiqueDe(uint32_t AFichier, const TypeFichierExterne &AArticle,
                             bool APrefixeEtendu) const;
    QString CheminRelatifCompletDe(uint32_t AFichier, const TypeFichierExterne &AArticle,
                                   bool AAvecSousRepertoire) const;
    // The physical path, or code 1 with the stored path as detail when the join refuses it.
    QString CheminPhysiqueExige(uint32_t AFichier, const TypeFichierExterne &AArticle) const;

    mutable TPtr<IConfigurationFichierExterne> FConfiguration;
    TPtr<IInstanciateurConfigurationFichierExterne> FInstanciateur;
    TPtr<IControleurModificationFichierPhysique> FControleur;
    std::map<uint32_t, TModificationEnAttente> FModifications;
    QString FNomFichierBase;
    QString FRepertoireBase;
};
