#pragma once

#include <QByteArray>
#include <QString>

// The whole content of the file at path; empty when it is missing or unreadable.
QByteArray fileBytes(const QString &path);
// Writes bytes as the whole content of the file at path, making its folders first; when any of
// it fails the test fails and false comes back.
bool writeFile(const QString &path, const QByteArray &bytes);
