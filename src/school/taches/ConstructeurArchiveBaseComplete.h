#pragma once

// The builder and the extractor of a complete-base archive, whose units come later: the
// archive's content and zip form are theirs. Until a factory is installed, building and
// extracting fail with a message.

#include "core/conteneurs/EnsembleDe.h"

#include <QString>

#include <functional>
#include <memory>

class TBaseXi;
struct IFenetrePatience;

// The companion files that go into an archive.
enum TypeFichierAnnexeArchive : uint8_t {
    FAA_LettresTypes,
    FAA_JournalEvt,
    FAA_FichierProfils,
    FAA_QCM,
    FAA_SignatureEmail,
    FAA_FormatImpExp,
    FAA_Photos,
    FAA_CourriersArchives,
    FAA_DocumentsJoints,
    FAA_BaseEnMemoireDirecte,
};
using TypeFichiersAnnexesArchive =
    TEnsembleDe<TypeFichierAnnexeArchive, FAA_LettresTypes, FAA_BaseEnMemoireDirecte>;

class TConstructeurArchiveBaseComplete {
public:
    virtual ~TConstructeurArchiveBaseComplete() = default;
    // Writes AArchive; APrecedente, when given, is the base's previous archive. Raises on failure.
    virtual void LancerConstruction(const QString &AArchive, const QString &APrecedente) = 0;

    using TFabrique = std::function<std::unique_ptr<TConstructeurArchiveBaseComplete>(
        TBaseXi &ABase, const QString &ACheminBase, const TypeFichiersAnnexesArchive &AAnnexes)>;
    // The previous factory is answered.
    static TFabrique DefinirFabrique(TFabrique AFabrique);
    // Raises when no factory is installed.
    static std::unique_ptr<TConstructeurArchiveBaseComplete>
    Creer(TBaseXi &ABase, const QString &ACheminBase, const TypeFichiersAnnexesArchive &AAnnexes);
};

class TInstanciateurExtracteurArchiveBaseComplete {
public:
    virtual ~TInstanciateurExtracteurArchiveBaseComplete() = default;
    // Writes the base file of AArchive, named ANomBase (which it may change) with
    // AExtension, and its companions into ADossier; false when it failed.
    virtual bool Extraire(const QString &AArchive, const QString &ADossier,
                          const QString &AExtension, QString &ANomBase,
                          IFenetrePatience *AFenetre) = 0;

    using TFabrique = std::function<std::unique_ptr<TInstanciateurExtracteurArchiveBaseComplete>()>;
    static TFabrique DefinirFabrique(TFabrique AFabrique);
    // Nil when no factory is installed.
    static std::unique_ptr<TInstanciateurExtracteurArchiveBaseComplete> Creer();
};
