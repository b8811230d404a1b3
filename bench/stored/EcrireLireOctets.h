#pragma once

// The plainest code moving a base file's bytes, the baseline of a save and a load: one write,
// fsync and close; one read.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

// AFichier's bytes written to ACopie and read back, once per iteration.
inline void EcrireLireOctets(benchmark::State &AEtat, const QString &AFichier,
                             const QString &ACopie) {
    QFile f(AFichier);
    f.open(QIODevice::ReadOnly);
    const QByteArray octets = f.readAll();
    const QByteArray copie = QFile::encodeName(ACopie);
    QByteArray lu(octets.size(), '\0');
    for (auto _ : AEtat) {
        int fd = ::open(copie.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, octets.constData(), size_t(octets.size())));
        ::fsync(fd);
        ::close(fd);
        fd = ::open(copie.constData(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, lu.data(), size_t(lu.size())));
        ::close(fd);
    }
    AEtat.counters["octets"] = double(octets.size());
}
